// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_date_format.h"

#include "chart/date_text.h"

UserDateFormat::UserDateFormat()
{
    // This platform has no regional settings to read, so construction and reload() always end with
    // the same pattern.
    reload();
}

void UserDateFormat::reload()
{
    m_pattern = QStringLiteral("dd.MM.yyyy");
}

std::string UserDateFormat::format(QDate date) const
{
    // Ignores m_pattern and writes through the fixed day.month.year pattern directly.
    return chart::DatePattern::dayMonthYear().format({date.year(), date.month(), date.day()});
}

bool UserDateFormat::isSettingsChange(const QByteArray &, void *)
{
    // With no settings to change, no event is ever a change notice.
    return false;
}
