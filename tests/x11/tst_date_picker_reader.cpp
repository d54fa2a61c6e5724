// SPDX-License-Identifier: GPL-3.0-or-later
//
// The date picker with a screen reader's bus about (an X session with D-Bus
// and the AT-SPI bus, accessibility on): each change of the date is
// announced with the date as shown.
#include "date_picker.h"

#include <QAccessible>
#include <QTest>

namespace {

QStringList g_announced;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged && qobject_cast<DatePicker *>(event->object()))
        g_announced << static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
}

} // namespace

class DatePickerReaderTest : public QObject {
    Q_OBJECT

private slots:
    void changesAreAnnounced();
};

void DatePickerReaderTest::changesAreAnnounced()
{
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
             "accessibility did not come on (D-Bus session and at-spi2-core needed)");
    DatePicker picker;
    picker.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    picker.setDisplayFormat(QStringLiteral("d MMMM yyyy 'г.'"));
    picker.setDate(QDate(2000, 1, 1));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAnnouncement);
    QTest::keyClick(&picker, Qt::Key_Up);       // the user: 2 January 2000
    picker.setDate(QDate(1985, 10, 5));         // the program
    picker.setDate(QDate(1985, 10, 5));         // no change, nothing to tell
    QTest::keyClick(&picker, Qt::Key_Right);    // another field: the date stays
    QTest::keyClicks(&picker, QStringLiteral("7")); // typed: July
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(g_announced, QStringList({"2 января 2000 г.", "5 октября 1985 г.", "5 июля 1985 г."}));
}

QTEST_MAIN(DatePickerReaderTest)
#include "tst_date_picker_reader.moc"
