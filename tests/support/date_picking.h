// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "date_picker.h"

#include <QDate>
#include <QTest>

namespace test_support {

// Puts a date in the picker as a user's change, which charts it (a date set
// by the program does not): the day before, then Up on the day.
inline void pickAsUser(DatePicker *picker, QDate date)
{
    picker->setDate(date.addDays(-1));
    picker->setFocus();
    picker->setCurrentSection(DatePicker::DaySection);
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(picker->date(), date);
}

} // namespace test_support
