// SPDX-License-Identifier: GPL-3.0-or-later
// Long use on the real windows: 10,000 user changes of the date, failing
// dates among them, and 1,000 openings and closings of the About box. Run
// under the sanitizers, it also proves that nothing leaks.
#include "chart/chart.h"
#include "chart/date_text.h"
#include "date_picker.h"
#include "taboutbox.h"
#include "date_message.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The chart the window draws for a date, worked out here on its own.
chart::Chart chartOf(QDate date)
{
    return chart::computeChart(chart::DatePattern::dayMonthYear().format({date.year(), date.month(), date.day()}));
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandDateChanges();
    void thousandAboutBoxes();
};

void SoakTest::tenThousandDateChanges()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("Date"));
    auto *digits = form.findChild<QLabel *>(QStringLiteral("Label1"));
    picker->setCurrentSection(DatePicker::DaySection);

    // Each date with no chart shows its message, and the next good one
    // takes it away again.
    int messages = 0;
    int failing = 0;
    const QDate first(1995, 1, 1);
    QDate date;
    for (int i = 0; i < 10000; ++i) {
        date = first.addDays(i);
        // A step of the day field onto the date; the field does not wrap
        // from the last day of a month to the first.
        const bool down = date.day() == 1;
        picker->setDate(date.addDays(down ? 1 : -1));
        QTest::keyClick(picker, down ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(picker->date(), date);

        const chart::Chart expected = chartOf(date);
        failing += expected.ok() ? 0 : 1;
        messages += form.dateMessage()->isVisible() ? 1 : 0;
        QCOMPARE(form.dateMessage()->isVisible(), !expected.ok());
        QCOMPARE(digits->text(), QString::fromStdString(expected.digits));
    }
    QVERIFY(failing > 100);
    QCOMPARE(messages, failing);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The window is still right: the last date's chart, whole.
    const chart::Chart last = chartOf(date);
    QVERIFY(last.ok());
    auto *matr = form.findChild<QTableWidget *>(QStringLiteral("matr"));
    for (const chart::DisplayUpdate &update : chart::displayUpdates(last)) {
        if (update.output == chart::Output::Matr) {
            QCOMPARE(matr->item(update.cell.row, update.cell.column)->text(), QString::fromStdString(update.text));
        }
    }
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QString::fromStdString(last.row()));
    QVERIFY(form.isVisible());
}

void SoakTest::thousandAboutBoxes()
{
    TForm1 form;
    TAboutBox box;
    form.setAboutBox(&box);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction *about = form.findChild<QAction *>(QStringLiteral("N65"));
    auto *version = box.findChild<QLabel *>(QStringLiteral("Version"));

    for (int i = 0; i < 1000; ++i) {
        about->trigger();
        QVERIFY(box.isVisible());
        QTest::keyClick(&box, i % 2 ? Qt::Key_Return : Qt::Key_Enter);
        QVERIFY(!box.isVisible());
    }
    about->trigger();
    QCOMPARE(version->text(), QStringLiteral("Версия 1.1"));
    QVERIFY(box.close());
    QVERIFY(form.isVisible());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
