// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <string>

// The user's short date format: read from the regional settings when made
// and again by reload(), so that a change of the settings applies from the
// next date written. Where the system has no such settings, day.month.year
// with a four-digit year.
class UserDateFormat {
public:
    UserDateFormat();

    void reload();
    // The pattern in force, in the notation of the regional settings.
    QString pattern() const { return m_pattern; }
    // The date written with that pattern, as UTF-8.
    std::string format(QDate date) const;

    // Whether a native event is the system's notice that the regional
    // settings have changed.
    static bool isSettingsChange(const QByteArray &eventType, void *message);

private:
    QString m_pattern;
};
