// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_picker.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

// Makes DatePicker::Section usable as a QVariant value type.
Q_DECLARE_METATYPE(DatePicker::Section)

class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void display_data();
    void display();
    void keys_data();
    void keys();
    void dateFromCodeIsNotAUserChange();
    void wheelSteps();
    void clickSelectsField();
    void calendarPicksAndEscCloses();
    void screenReaderSeesNameAndDate();

private:
    // A new picker is built in init and deleted in cleanup for every test function and data row,
    // so no state carries from one row to the next.
    DatePicker *m_picker = nullptr;
};

// The Russian locale and the long format put the month in words, which display() and
// clickSelectsField measure against.
void DatePickerTest::init()
{
    m_picker = new DatePicker;
    m_picker->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_picker->setDisplayFormat(QStringLiteral("d MMMM yyyy 'г.'"));
    // This is the same size the main form gives its picker (40, 30, 167, 21), so pixel positions
    // measured here also hold there.
    m_picker->resize(167, 21);
    // Tests that don't set a date start from 1 January 2000; clickSelectsField and
    // calendarPicksAndEscCloses rely on this.
    m_picker->setDate(QDate(2000, 1, 1));
    m_picker->show();
    // Key and mouse events are only sent after the window is exposed; sent earlier, they could
    // reach an unmapped widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_picker));
}

void DatePickerTest::cleanup()
{
    delete m_picker;
}

// The rows cover the genitive month form, yyyy zero-padding a year below 1000 to four digits, and
// a doubled quote inside a quoted literal giving one apostrophe.
void DatePickerTest::display_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("long Russian") << "d MMMM yyyy 'г.'" << QDate(1985, 10, 5) << "5 октября 1985 г.";
    QTest::newRow("genitive of May") << "d MMMM yyyy 'г.'" << QDate(2000, 5, 31) << "31 мая 2000 г.";
    QTest::newRow("short") << "dd.MM.yy" << QDate(2009, 1, 9) << "09.01.09";
    QTest::newRow("year below 1000") << "dd.MM.yyyy" << QDate(988, 7, 28) << "28.07.0988";
    QTest::newRow("quote in text") << "d 'o''clock'" << QDate(2000, 1, 2) << "2 o'clock";
}

void DatePickerTest::display()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // The format is set before the date so that text() reflects both.
    m_picker->setDisplayFormat(format);
    m_picker->setDate(date);
    QCOMPARE(m_picker->text(), text);
}

// Keys typed from 31.01.2000 with the day field current.
void DatePickerTest::keys_data()
{
    // Each row starts from 31.01.2000 with the day field current. U, D, L and R stand for the
    // arrow keys and any other character is typed as it is; "changes" counts userDateChanged
    // emissions. For example, "RU" moves to the month and steps January to February, and day 31
    // clamps to 29 because 2000 is a leap year. In "45", '4' sets day 4 (one change), then 45
    // cannot be a day, so '5' starts again as day 5 (a second change).
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("changes");

    // Up on day 31 wraps to day 1 and leaves the month as it is.
    QTest::newRow("Up wraps the day in its month") << "U" << QDate(2000, 1, 1) << 1;
    QTest::newRow("Down") << "D" << QDate(2000, 1, 30) << 1;
    QTest::newRow("month Up keeps the day in the month") << "RU" << QDate(2000, 2, 29) << 1;
    // Down from January wraps to December and keeps the year at 2000.
    QTest::newRow("month Down wraps") << "RD" << QDate(2000, 12, 31) << 1;
    QTest::newRow("year Up") << "RRU" << QDate(2001, 1, 31) << 1;
    // Left twice on the first field stays there, so U still steps the day.
    QTest::newRow("Left stops at the first field") << "LLU" << QDate(2000, 1, 1) << 1;
    QTest::newRow("Right stops at the last field") << "RRRRU" << QDate(2001, 1, 31) << 1;
    // '1' gives day 1 (one change) and '5' makes it 15 (a second change).
    QTest::newRow("two digits make the day") << "15" << QDate(2000, 1, 15) << 2;
    QTest::newRow("a digit too many starts again") << "45" << QDate(2000, 1, 5) << 2;
    QTest::newRow("typed month") << "R12" << QDate(2000, 12, 31) << 1;
    // Typing '2' picks February, and day 31 clamps to 29.
    QTest::newRow("typed month clamps the day") << "R2" << QDate(2000, 2, 29) << 1;
    // The year commits once, after all four digits, so there is one change, not four.
    QTest::newRow("year takes four digits") << "RR1985" << QDate(1985, 1, 31) << 1;
    QTest::newRow("zero alone changes nothing") << "0" << QDate(2000, 1, 31) << 0;
}

void DatePickerTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    QFETCH(int, changes);

    // The spy is made after this setDate, so the setup emits nothing it counts.
    m_picker->setDate(QDate(2000, 1, 31));
    m_picker->setCurrentSection(DatePicker::DaySection);
    QSignalSpy spy(m_picker, &DatePicker::userDateChanged);
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case u'U': QTest::keyClick(m_picker, Qt::Key_Up); break;
        case u'D': QTest::keyClick(m_picker, Qt::Key_Down); break;
        case u'L': QTest::keyClick(m_picker, Qt::Key_Left); break;
        case u'R': QTest::keyClick(m_picker, Qt::Key_Right); break;
        // Digits go through as their Latin-1 key code.
        default: QTest::keyClick(m_picker, key.toLatin1());
        }
    }
    QCOMPARE(m_picker->date(), date);
    QCOMPARE(spy.count(), changes);
    // The last emission must carry the final date, not an intermediate one.
    if (changes > 0)
        QCOMPARE(spy.last().first().toDate(), date);
}

// A date set from code never counts as a user change. An invalid QDate is ignored, so the earlier
// date stays.
void DatePickerTest::dateFromCodeIsNotAUserChange()
{
    QSignalSpy spy(m_picker, &DatePicker::userDateChanged);
    m_picker->setDate(QDate(1985, 10, 5));
    m_picker->setDate(QDate());
    QCOMPARE(m_picker->date(), QDate(1985, 10, 5));
    QCOMPARE(spy.count(), 0);
}

void DatePickerTest::wheelSteps()
{
    QSignalSpy spy(m_picker, &DatePicker::userDateChanged);
    // An angle delta of 240 is two notches of 120. The cursor at x 20 is over the day digits, so 1
    // January steps to 3 January, with one signal for the whole event.
    QWheelEvent wheel(QPointF(20, 10), m_picker->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_picker, &wheel);
    QCOMPARE(m_picker->date(), QDate(2000, 1, 3));
    QCOMPARE(spy.count(), 1);
}

// The x offset is a 4-pixel left margin plus the advance of the text up to "20", which lands
// inside the year digits.
void DatePickerTest::clickSelectsField()
{
    // "1 января 2000 г.": the year is right of the month.
    const int yearX = 4 + m_picker->fontMetrics().horizontalAdvance(QStringLiteral("1 января 20"));
    QTest::mouseClick(m_picker, Qt::LeftButton, {}, QPoint(yearX, 10));
    QCOMPARE(m_picker->currentSection(), DatePicker::YearSection);
    QTest::keyClick(m_picker, Qt::Key_Up);
    QCOMPARE(m_picker->date(), QDate(2001, 1, 1));
}

void DatePickerTest::calendarPicksAndEscCloses()
{
    QSignalSpy spy(m_picker, &DatePicker::userDateChanged);
    // F4 opens the calendar popup. Its selection starts at the picker's date, and opening it alone
    // emits nothing.
    QTest::keyClick(m_picker, Qt::Key_F4);
    QCalendarWidget *calendar = m_picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2000, 1, 1));
    QCOMPARE(spy.count(), 0); // opening alone changes nothing

    // Keys go to the calendar's focused child when it has one, since that child handles the arrow
    // keys.
    QWidget *view = calendar->focusWidget() ? calendar->focusWidget() : calendar;
    QTest::keyClick(view, Qt::Key_Down); // a week later
    // Moving the calendar selection commits at once, without Return.
    QCOMPARE(m_picker->date(), QDate(2000, 1, 8));
    QCOMPARE(spy.count(), 1);
    // Escape only closes the popup; the date picked before it stays, and no further signal comes.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(m_picker->date(), QDate(2000, 1, 8));
    QCOMPARE(spy.count(), 1);
}

// The picker shows itself to accessibility as a collapsed combo box. Its value is the displayed
// text, and it reports expanded once F4 opens the calendar.
void DatePickerTest::screenReaderSeesNameAndDate()
{
    m_picker->setAccessibleName(QStringLiteral("Дата рождения"));
    m_picker->setDate(QDate(1985, 10, 5));
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(m_picker);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::ComboBox);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Дата рождения"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("5 октября 1985 г."));
    QVERIFY(reader->state().focusable);
    QVERIFY(reader->state().collapsed);

    // Typed into, the value is the new date as shown.
    QTest::keyClicks(m_picker, QStringLiteral("7"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("7 октября 1985 г."));
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTRY_VERIFY(reader->state().expanded);
}

QTEST_MAIN(DatePickerTest)
#include "tst_date_picker.moc"
