// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_date_format.h"

#include "chart/date_text.h"

#include <windows.h>

UserDateFormat::UserDateFormat()
{
    reload();
}

void UserDateFormat::reload()
{
    wchar_t pattern[LOCALE_NAME_MAX_LENGTH + 80] = {};
    // GetLocaleInfoEx returns 0 on failure, including a pattern longer than the buffer; then the
    // same fixed default as elsewhere is kept.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, pattern, int(std::size(pattern))) > 0)
        m_pattern = QString::fromWCharArray(pattern);
    else
        m_pattern = QStringLiteral("dd.MM.yyyy");
}

std::string UserDateFormat::format(QDate date) const
{
    SYSTEMTIME day = {};
    day.wYear = WORD(date.year());
    day.wMonth = WORD(date.month());
    day.wDay = WORD(date.day());
    const std::wstring pattern = m_pattern.toStdWString();
    wchar_t text[256] = {};
    // GetDateFormatEx also returns 0 when the text would not fit in 256 characters, so that case
    // falls to our own reading too.
    if (date.year() >= 1601
        && GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, pattern.c_str(), text, int(std::size(text)), nullptr) > 0)
        return QString::fromWCharArray(text).toStdString();
    // The system writes no year before 1601; the same pattern by our own
    // reading of its notation.
    const auto own = chart::DatePattern::parse(m_pattern.toStdString());
    // A pattern our parser cannot read falls back to day.month.year.
    return (own ? *own : chart::DatePattern::dayMonthYear()).format({date.year(), date.month(), date.day()});
}

bool UserDateFormat::isSettingsChange(const QByteArray &eventType, void *message)
{
    // Only Qt's Windows native events carry an MSG to look at.
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    // Only WM_SETTINGCHANGE naming the section "intl" counts; a null lParam or another section
    // does not.
    return msg->message == WM_SETTINGCHANGE && msg->lParam
        && lstrcmpiW(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0;
}
