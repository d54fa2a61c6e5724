// SPDX-License-Identifier: GPL-3.0-or-later
// The results of the real main window leading to their texts: cells and
// totals started through their menu items on a stand-in viewer, the check
// marks in "Числа", the tooltips and the keyboard way.
#include "date_picker.h"
#include "program_globals.h"
#include "program_parts.h"
#include "reference_menus.h"
#include "date_message.h"
#include "tform1.h"

#include "menu_walk.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>


namespace {

// Builds a QString from a UTF-8 view, using an explicit length because the view need not end in a
// null.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The component of the item that opens a data file ("16.txt" → "N13").
QString itemOf(const QString &file)
{
    // Submenu entries are skipped, so only an item that actually opens a file can match. When no
    // entry matches, the result is an empty string.
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (!entry.isSubmenu && q(reference::fileName(entry.tail)) == file)
            return q(entry.component);
    }
    return {};
}


// The date whose chart fails; chart() expects the date message to be shown only for this text.
const QString kFailing = QStringLiteral("09.01.2000");

// A user's double-click: a click, then the second press as a double-click.
void doubleClick(QWidget *widget, QPoint position)
{
    // The plain click comes first, so the widget sees a press and release before the double-click
    // event, as it would from a real mouse.
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
}

} // namespace

// Checks that each table cell and each total label of the main window opens its text through the
// reference menu item. It also checks the check marks under "Числа", the tooltips, and a
// keyboard-only path. Launches are observed through a notepad script placed first on PATH.
class ReadingLinksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cellsOpenTheirText_data();
    void cellsOpenTheirText();
    void totalsOpenTheirText_data();
    void totalsOpenTheirText();
    void marksFollowTheChart_data();
    void marksFollowTheChart();
    void marksMoveNothing();
    void marksFollowAChartWhileShown();
    void clicksOnItemsKeepTheMarks();
    void singleClickAndWalkOpenNothing();
    void toolTipsNameTheReading();
    void keyboardAlone();

private:
    // Charts one date by making the form read `dateText` and nudging the picker.
    void chart(const QString &dateText);
    // The files the stand-in viewer was started on, once `expected` came.
    QStringList opened(int expected);
    // The data files of the checked items, in menu order, with the menu open.
    QStringList markedFiles();
    QTableWidget *matr() const { return m_form->findChild<QTableWidget *>(QStringLiteral("matr")); }
    DatePicker *picker() const { return m_form->findChild<DatePicker *>(QStringLiteral("Date")); }
    // The centre, in viewport coordinates, of the table cell that holds `digit`.
    QPoint cellCentre(int digit) const;
    // A reference item by its component name, built if its menu was not.
    QAction *item(const char *component) const;

    // Holds the notepad script and the record file; it lives for the whole run.
    QTemporaryDir m_dir;
    // The file the script appends each path it was started on to, one per line.
    QString m_record;
    // PATH as it was before the script's folder was put in front of it.
    QByteArray m_path;
    TForm1 *m_form = nullptr;
    // Owned by the reference wiring on the form; used to reach items and menus by catalogue index.
    ReferenceMenus *m_menus = nullptr;
};

// Runs once, so the script and the changed PATH are shared by every test.
void ReadingLinksTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_record = m_dir.filePath(QStringLiteral("record"));
    m_path = qgetenv("PATH");
    // A stand-in notepad first on PATH records each file it is started on.
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + QStringLiteral("/notepad"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script appends its first argument and a newline to the record, so repeated launches pile
    // up one line each. It needs /bin/sh.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + m_record.toUtf8() + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The script's folder comes first in the colon-separated PATH, so it is found before any other
    // notepad.
    qputenv("PATH", bin.toUtf8() + ':' + m_path);
}

void ReadingLinksTest::init()
{
    // Each test starts with no record, so opened() only sees that test's launches.
    QFile::remove(m_record);
    m_form = new TForm1;
    m_menus = attachReferenceTexts(*m_form).menus;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // Set after the form is built. opened() strips ProgramDir plus "/data/" from each recorded
    // path, so ".../Вирдана/data/16.txt" becomes "16.txt".
    ProgramDir = m_dir.filePath(QStringLiteral("Вирдана"));
}

void ReadingLinksTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void ReadingLinksTest::chart(const QString &dateText)
{
    // The source ignores the QDate it is given, so the chart is computed from `dateText` whatever
    // date the picker holds.
    m_form->setDateTextSource([text = dateText.toStdString()](QDate) { return text; });
    picker()->setFocus();
    // Up changes the picker's date, and that change is what makes the form chart again.
    QTest::keyClick(picker(), Qt::Key_Up);
    // Fails at once if a good date shows the message or kFailing does not.
    QCOMPARE(m_form->dateMessage()->isVisible(), dateText == kFailing);
}

QStringList ReadingLinksTest::opened(int expected)
{
    QStringList files;
    // Re-reads the whole record on each call, so `files` always reflects every launch so far. A
    // missing record counts as no launches.
    const auto read = [&] {
        QFile file(m_record);
        files.clear();
        if (file.open(QIODevice::ReadOnly)) {
            // The prefix is ProgramDir plus "/data/"; mid(size + 6) skips exactly those six extra
            // characters.
            for (const QString &path : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
                files << (path.startsWith(ProgramDir + QStringLiteral("/data/")) ? path.mid(ProgramDir.size() + 6) : path);
        }
        return files.size() >= expected;
    };
    (void)QTest::qWaitFor(read, 5000);
    // With `expected` at 0, qWaitFor returns at once, so this longer wait alone gives an unwanted
    // launch time to appear.
    QTest::qWait(expected == 0 ? 300 : 100); // nothing more arrives
    read();
    return files;
}

QStringList ReadingLinksTest::markedFiles()
{
    // As "Числа" shows them.
    QMenu *digits = m_form->menu("N3");
    // Opens "Числа" first so the marks are read from menus as shown. The scope guard hides it
    // again on every return.
    digits->popup(m_form->mapToGlobal(QPoint(0, 0)));
    const auto closeMenu = qScopeGuard([digits] { digits->hide(); });
    QStringList files;
    // Walks the whole catalogue and keeps only the items whose top menu is "Числа", so the list
    // comes out in catalogue order.
    for (std::size_t i = 0; i < std::size(reference::ReferenceCatalogue); ++i) {
        const reference::CatalogueEntry &entry = reference::ReferenceCatalogue[i];
        if (entry.isSubmenu || m_menus->barMenuOf(i) != digits)
            continue;
        const QAction *item = digits->findChild<QAction *>(q(entry.component));
        // A missing item turns the result into a one-entry failure message that the caller's
        // QCOMPARE prints.
        if (!item)
            return {QStringLiteral("missing: ") + q(entry.component)};
        if (item->isChecked())
            files << q(reference::fileName(entry.tail));
        // Nothing but a mark is checkable: no empty check boxes.
        if (item->isCheckable() != item->isChecked())
            files << QStringLiteral("checkable but unmarked: ") + q(entry.component);
    }
    return files;
}

QAction *ReadingLinksTest::item(const char *component) const
{
    // Compares by pointer to the component view. m_menus->item(i) builds the item when its menu
    // has not been built yet.
    for (std::size_t i = 0; i < std::size(reference::ReferenceCatalogue); ++i) {
        if (reference::ReferenceCatalogue[i].component == component)
            return m_menus->item(i);
    }
    return nullptr;
}

QPoint ReadingLinksTest::cellCentre(int digit) const
{
    // Maps the digit to its table cell; visualRect gives that cell's rectangle inside the
    // viewport.
    const chart::Cell cell = chart::cellOfDigit(digit);
    return matr()->visualRect(matr()->model()->index(cell.row, cell.column)).center();
}

void ReadingLinksTest::cellsOpenTheirText_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("file"); // empty: nothing opens

    QTest::newRow("six ones, double-click") << "05.10.1985" << 1 << false << "16.txt";
    QTest::newRow("six ones, Enter") << "05.10.1985" << 1 << true << "16.txt";
    QTest::newRow("two fives, Enter") << "05.10.1985" << 5 << true << "52.txt";
    QTest::newRow("three nines, double-click") << "05.10.1985" << 9 << false << "93.txt";
    QTest::newRow("no ones: characteristic, double-click") << "22.02.2000" << 1 << false << "1c.txt";
    QTest::newRow("four twos, Enter") << "22.02.2000" << 2 << true << "24.txt";
    QTest::newRow("two eights: and more") << "22.02.2000" << 8 << false << "82.txt";
    QTest::newRow("no nines: characteristic, Enter") << "01.01.2000" << 9 << true << "9c.txt";
    QTest::newRow("no sevens has its item") << "01.01.2000" << 7 << false << "70.txt";
    QTest::newRow("failed chart, double-click") << kFailing << 1 << false << "";
    QTest::newRow("failed chart, Enter") << kFailing << 5 << true << "";
    // With an empty date, chart() is never called, so the table is used before any chart exists.
    QTest::newRow("before the first chart, double-click") << "" << 1 << false << "";
    QTest::newRow("before the first chart, Enter") << "" << 1 << true << "";
}

void ReadingLinksTest::cellsOpenTheirText()
{
    QFETCH(QString, date);
    QFETCH(int, digit);
    QFETCH(bool, byEnter);
    QFETCH(QString, file);

    // A good chart comes first, so the test shows that a later failure also removes the links the
    // earlier chart gave.
    if (date == kFailing)
        chart(QStringLiteral("05.10.1985")); // a good chart first, then the failure
    if (!date.isEmpty())
        chart(date);

    // Every item's own launch counts, whether or not its menu was ever
    // opened: only the expected one may run.
    QSignalSpy launched(m_form->menuBar(), &QMenuBar::triggered);

    const chart::Cell cell = chart::cellOfDigit(digit);
    if (byEnter) {
        matr()->setFocus();
        matr()->setCurrentCell(cell.row, cell.column);
        QTest::keyClick(matr(), Qt::Key_Return);
    } else {
        // The click goes to the viewport, which is the widget that receives mouse events for the
        // table's cells.
        doubleClick(matr()->viewport(), cellCentre(digit));
    }

    // The spy caught every action triggered from the menu bar's menus, so a second or wrong launch
    // would show up here.
    QStringList triggered;
    for (const QList<QVariant> &launch : launched)
        triggered << launch.at(0).value<QAction *>()->objectName();
    // An empty `file` means nothing may launch and no item may trigger.
    if (file.isEmpty()) {
        QCOMPARE(opened(0), QStringList());
        QCOMPARE(triggered, QStringList());
    } else {
        QCOMPARE(opened(1), QStringList{file});
        // The triggered item must be the one whose file was opened, and it must be the same
        // QAction the menu bar later shows under that name.
        QCOMPARE(triggered, QStringList{itemOf(file)});
        // The item is the one its menu shows, once the menu opens.
        QCOMPARE(launched.at(0).at(0).value<QAction *>(), test_support::findItem(m_form->menuBar(), itemOf(file)));
    }
}

void ReadingLinksTest::totalsOpenTheirText_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");

    QTest::newRow("row 1") << "05.10.1985" << "Label9" << "r1.txt";
    QTest::newRow("caption of row 1") << "05.10.1985" << "Label12" << "r1.txt";
    QTest::newRow("row 3") << "22.02.2000" << "Label11" << "r3.txt";
    QTest::newRow("column 1") << "22.02.2000" << "Label4" << "c1.txt";
    QTest::newRow("caption of column 3") << "01.01.2000" << "Label17" << "c3.txt";
    QTest::newRow("rising diagonal") << "01.01.2000" << "Label8" << "du.txt";
    QTest::newRow("caption of the falling diagonal") << "05.10.1985" << "Label19" << "dd.txt";
    // A row's text does not depend on its total: it opens with no chart too.
    QTest::newRow("row 2 after a failed chart") << kFailing << "Label7" << "r2.txt";
    QTest::newRow("caption of column 2 before the first chart") << "" << "Label16" << "c2.txt";
}

void ReadingLinksTest::totalsOpenTheirText()
{
    QFETCH(QString, date);
    QFETCH(QString, label);
    QFETCH(QString, file);

    if (!date.isEmpty())
        chart(date);
    QSignalSpy launched(m_form->menuBar(), &QMenuBar::triggered);
    QLabel *total = m_form->findChild<QLabel *>(label);
    doubleClick(total, total->rect().center());
    QCOMPARE(opened(1), QStringList{file});
    // Exactly one item was triggered; a duplicate launch from the label would make this count 2.
    QCOMPARE(launched.count(), 1);
    QCOMPARE(launched.at(0).at(0).value<QAction *>()->objectName(), itemOf(file));
}

void ReadingLinksTest::marksFollowTheChart_data()
{
    // Dates are charted in order, so only the last one should leave marks.
    QTest::addColumn<QStringList>("dates"); // charted in turn
    QTest::addColumn<QString>("marked");

    QTest::newRow("before the first chart") << QStringList() << "";
    QTest::newRow("05.10.1985") << QStringList{"05.10.1985"} << "16 21 30 40 52 60 70 81 93";
    QTest::newRow("22.02.2000, no ones") << QStringList{"22.02.2000"} << "1c 24 30 42 50 60 70 82 9c";
    QTest::newRow("01.01.2000, no nines") << QStringList{"01.01.2000"} << "12 23 30 42 50 60 70 80 9c";
    QTest::newRow("one chart after another") << QStringList{"05.10.1985", "01.01.2000"}
                                             << "12 23 30 42 50 60 70 80 9c";
    // A failure after a good chart must clear that chart's marks.
    QTest::newRow("a failure after a chart") << QStringList{"05.10.1985", kFailing} << "";
    QTest::newRow("a chart after a failure") << QStringList{kFailing, "22.02.2000"} << "1c 24 30 42 50 60 70 82 9c";
}

void ReadingLinksTest::marksFollowTheChart()
{
    QFETCH(QStringList, dates);
    QFETCH(QString, marked);
    for (const QString &date : dates)
        chart(date);
    QStringList expected;
    // The stems are written without ".txt"; the suffix is added here to match what markedFiles
    // returns.
    for (const QString &name : marked.split(u' ', Qt::SkipEmptyParts))
        expected << name + QStringLiteral(".txt");
    QCOMPARE(markedFiles(), expected);
}

void ReadingLinksTest::marksMoveNothing()
{
    // Records each submenu's size hint and the rectangle of each of its actions, so any shift
    // caused by check marks would change the list.
    const auto layout = [this] {
        QStringList geometry;
        for (QMenu *submenu : m_form->menu("N3")->findChildren<QMenu *>()) {
            geometry << submenu->objectName() + u' ' + QString::number(submenu->sizeHint().width()) + u'x'
                            + QString::number(submenu->sizeHint().height());
            for (QAction *item : submenu->actions()) {
                const QRect rect = submenu->actionGeometry(item);
                geometry << item->text() + u' ' + QString::number(rect.x()) + u',' + QString::number(rect.y()) + u' '
                                + QString::number(rect.width()) + u'x' + QString::number(rect.height());
            }
        }
        return geometry;
    };
    // The menus are shown once before the layout is measured, so both measurements come from menus
    // that have already been opened.
    QCOMPARE(markedFiles(), QStringList()); // "Числа" opened once, with no marks
    const QStringList before = layout();
    chart(QStringLiteral("05.10.1985"));
    // One mark for each of the nine digits.
    QCOMPARE(markedFiles().size(), 9);
    QCOMPARE(layout(), before);
}

void ReadingLinksTest::marksFollowAChartWhileShown()
{
    chart(QStringLiteral("05.10.1985"));
    // Shown on its own, before "Числа" ever opened.
    QMenu *ones = m_menus->menu("N11");
    // The ones submenu is shown on its own, before "Числа" has ever opened.
    ones->popup(m_form->mapToGlobal(QPoint(0, 0)));
    QAction *sixOrMore = item("N13");
    QVERIFY(sixOrMore->isChecked());
    // Charting while the menu is shown moves the mark from N13 to N48, the item checked for
    // 22.02.2000, which has no ones.
    chart(QStringLiteral("22.02.2000"));
    QVERIFY(!sixOrMore->isChecked());
    QVERIFY(item("N48")->isChecked());
    ones->hide();
}

void ReadingLinksTest::clicksOnItemsKeepTheMarks()
{
    chart(QStringLiteral("05.10.1985"));
    const QStringList marks = markedFiles();
    // The marked item, an unmarked one of the same digit, and a row: each
    // opens its text as before, and the marks stay the chart's.
    for (const char *component : {"N13", "N7", "N48", "N1471"}) {
        QAction *chosen = item(component);
        // trigger() on a checkable action flips its check state. Comparing afterwards shows the
        // marks are put back to the chart's.
        chosen->trigger();
        QCOMPARE(markedFiles(), marks);
    }
    // Each viewer writes down its file when it starts: four started at once
    // on a busy machine may do so in any order.
    QStringList four = opened(4);
    // Sorting removes the dependence on the order in which the four launches wrote to the record.
    four.sort();
    QCOMPARE(four, QStringList({"11.txt", "16.txt", "1c.txt", "r1.txt"}));

    // Chosen in the open menu with the mouse, as a user would.
    QMenu *ones = m_form->findChild<QMenu *>(QStringLiteral("N11"));
    ones->popup(m_form->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(ones));
    QAction *marked = item("N13");
    // Clicks the centre of the marked item's rectangle inside the popup; the menu then closes.
    QTest::mouseClick(ones, Qt::LeftButton, {}, ones->actionGeometry(marked).center());
    QTRY_VERIFY(!ones->isVisible());
    QCOMPARE(markedFiles(), marks);
    // The fifth line in the record comes from this click.
    QCOMPARE(opened(5).last(), QStringLiteral("16.txt"));
}

void ReadingLinksTest::singleClickAndWalkOpenNothing()
{
    chart(QStringLiteral("05.10.1985"));
    const QStringList marks = markedFiles();
    // The cell for digit 5 is the middle one, at row 1 and column 1.
    QTest::mouseClick(matr()->viewport(), Qt::LeftButton, {}, cellCentre(5));
    QCOMPARE(matr()->currentRow(), 1);
    QCOMPARE(matr()->currentColumn(), 1);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
        QTest::keyClick(matr(), key);
    QLabel *total = m_form->findChild<QLabel *>(QStringLiteral("Label9"));
    QTest::mouseClick(total, Qt::LeftButton, {}, total->rect().center());
    // Single clicks and arrow keys open nothing, so the record stays empty.
    QCOMPARE(opened(0), QStringList());
    QCOMPARE(markedFiles(), marks);
    // The middle cell shows 2: there are two fives in 05.10.1985, matching "52.txt".
    QCOMPARE(matr()->item(1, 1)->text(), QStringLiteral("2"));
}

void ReadingLinksTest::toolTipsNameTheReading()
{
    // Returns the tooltip the viewport shows for a digit's cell, or an empty string when none is
    // shown.
    const auto cellTip = [this](int digit) {
        // The last tip fades out first, or it would still be read.
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        // Sends the tooltip event straight to the viewport with local and global positions, so no
        // hover delay is needed.
        QHelpEvent help(QEvent::ToolTip, cellCentre(digit), matr()->viewport()->mapToGlobal(cellCentre(digit)));
        QApplication::sendEvent(matr()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Before any chart there is no tip, because nothing can be opened yet.
    QCOMPARE(cellTip(1), QString()); // nothing to open yet

    chart(QStringLiteral("05.10.1985"));
    QCOMPARE(cellTip(1), QStringLiteral("1 - характер: Шесть и более — двойной щелчок открывает текст"));
    chart(QStringLiteral("22.02.2000"));
    QCOMPARE(cellTip(1), QStringLiteral("1 - характер: Характеристика — двойной щелчок открывает текст"));
    QCOMPARE(cellTip(8), QStringLiteral("8 - чувство долга: Две и более — двойной щелчок открывает текст"));

    // Labels keep a fixed tooltip property, so it is read directly with no event.
    const auto labelTip = [this](const char *name) {
        return m_form->findChild<QLabel *>(QLatin1String(name))->toolTip();
    };
    QCOMPARE(labelTip("Label9"), QStringLiteral("Первая - 1, 4, 7 - целеустремленность — двойной щелчок открывает текст"));
    QCOMPARE(labelTip("Label18"), QStringLiteral("Восходящая - 3, 5, 7 - плотская — двойной щелчок открывает текст"));
    // Label10 and the falling diagonal's caption, Label19, carry the same tip.
    QCOMPARE(labelTip("Label10"), labelTip("Label19"));

    // After a failed chart, the cells lose their tips again.
    chart(kFailing);
    QCOMPARE(cellTip(1), QString());
    QToolTip::hideText();
}

void ReadingLinksTest::keyboardAlone()
{
    // The text is set before Up is pressed, so the picker's change charts 05.10.1985.
    m_form->setDateTextSource([](QDate) { return std::string("05.10.1985"); });
    QCOMPARE(QApplication::focusWidget(), picker());
    // Focus is still on the picker from init, so Up changes the date there.
    QTest::keyClick(picker(), Qt::Key_Up);
    // A single Tab from the picker must land on the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), matr());
    // To the middle cell, digit 5, from wherever the walk starts.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(matr(), key);
    // Home and PageUp reach the top-left corner from any cell, and then Down and Right bring the
    // cursor to the middle cell.
    QCOMPARE(matr()->currentRow(), 1);
    QCOMPARE(matr()->currentColumn(), 1);
    // Uses keypad Enter, where cellsOpenTheirText used Return, so both keys are covered.
    QTest::keyClick(matr(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(opened(1), QStringList{"52.txt"});

    // The mark is there for a keyboard user in "Числа" → "5 - ...".
    QMenu *digits = m_form->menu("N3");
    digits->popup(m_form->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(digits));
    // The walk must land on N51, the fifth digit's submenu.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(digits, Qt::Key_Down);
    QCOMPARE(digits->activeAction()->objectName(), QStringLiteral("N51"));
    // Right opens the submenu from the keyboard; QTRY waits for it to become visible.
    QTest::keyClick(digits, Qt::Key_Right);
    QMenu *fives = m_form->findChild<QMenu *>(QStringLiteral("N51"));
    QTRY_VERIFY(fives->isVisible());
    QVERIFY(fives->activeAction());
    QStringList checked;
    for (QAction *item : fives->actions()) {
        if (item->isChecked())
            checked << item->text().remove(u'&');
    }
    // Ampersands are removed before comparing; only "Две" is checked, for the two fives.
    QCOMPARE(checked, QStringList{"Две"});
    QTest::keyClick(fives, Qt::Key_Escape);
    QTest::keyClick(digits, Qt::Key_Escape);
}

// Needs a full QApplication because the tests create widgets, menus and tooltips.
QTEST_MAIN(ReadingLinksTest)
#include "tst_reading_links.moc"
