// SPDX-License-Identifier: GPL-3.0-or-later
// The compare window on the real main window: opened by its shortcut, dates
// typed into both pickers, a date with no chart, what a screen reader hears,
// the keyboard, copying what virdana-chart --compare writes, a PDF that reads
// back, and the card index's chooser.
#include "compare_launcher.h"
#include "compare_window.h"
#include "tform1.h"

#include "date_picker.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using compare::Position;

// Qt Test fixture for the compare window. Each test gets a new main window from init, wired to its
// compare window through connectCompareWindow, and cleanup deletes it. The private helpers find
// the compare window's widgets by object name, so the tests depend on those names.
class CompareWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnItsShortcut();
    void typingUpdatesBothCharts();
    void dateWithNoChart_data();
    void dateWithNoChart();
    void accessibleNames();
    void keyboard();
    void copyGivesTheChartToolsText_data();
    void copyGivesTheChartToolsText();
    void pdfReadsBack();
    void personChooser();
    void fullTextLink();

private:
    // Returns the compare window opened as a user would, or null at any step that fails, so every
    // caller checks the result with QVERIFY. The main window is made active first because the
    // Ctrl+M shortcut is sent to it.
    CompareWindow *openCompare()
    {
        if (!m_form->isActiveWindow()) {
            m_form->activateWindow();
            if (!QTest::qWaitForWindowActive(m_form))
                return nullptr;
        }
        // Ctrl+M on the main window builds or shows the compare window, which the launcher then
        // holds.
        QTest::keyClick(m_form, Qt::Key_M, Qt::ControlModifier);
        CompareWindow *window = m_launcher->window();
        if (!window || !window->isVisible())
            return nullptr;
        // Offscreen, the activation asked for when it is first shown can be
        // overtaken by the main window's: ask again.
        QTest::qWait(20);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }
    // Looks up a child of the given type by object name. It returns null when no child of that
    // type has the name.
    template <typename T>
    static T *part(CompareWindow *window, const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    // First maps to "firstDate" and Second to "secondDate".
    static DatePicker *picker(CompareWindow *window, Position position)
    {
        return part<DatePicker>(window, position == Position::First ? "firstDate" : "secondDate");
    }
    // Types a date into a picker field by field, as a user does: the day,
    // Right, the month, Right, the year.
    static void typeDate(DatePicker *picker, QDate date)
    {
        // The focus and the day section must be set first, so that the digits go into the day and
        // each Right moves on to the next field.
        picker->setFocus();
        picker->setCurrentSection(DatePicker::DaySection);
        QTest::keyClicks(picker, QString::number(date.day()));
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClicks(picker, QString::number(date.month()));
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClicks(picker, QString::number(date.year()));
        // On a mismatch QCOMPARE records the failure and returns from this helper only, and the
        // calling test goes on.
        QCOMPARE(picker->date(), date);
    }
    // chart::cellOfDigit gives the digit's row and column in the square, and both count grids use
    // that layout.
    static QTableWidgetItem *cell(CompareWindow *window, Position position, int digit)
    {
        const chart::Cell at = chart::cellOfDigit(digit);
        return part<QTableWidget>(window, position == Position::First ? "firstCounts" : "secondCounts")
            ->item(at.row, at.column);
    }
    // The Name text that Qt's accessibility layer gives the widget, which is what a screen reader
    // announces.
    static QString accessibleName(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    TForm1 *m_form = nullptr;
    CompareLauncher *m_launcher = nullptr;
    // Counts the calls of the full-text callback given to connectCompareWindow. init sets it back
    // to zero for each test.
    int m_fullTextOpened = 0;
};

void CompareWindowTest::init()
{
    m_form = new TForm1;
    // The dates as virdana-chart's default pattern writes them, under any
    // regional settings (wine's US ones too), so that the tool's text can
    // be asked for by the same dates.
    m_form->setDateTextSource([](QDate date) { return date.toString(QStringLiteral("dd.MM.yyyy")).toStdString(); });
    // Reset before the callback is connected, so each test counts only its own calls.
    m_fullTextOpened = 0;
    // The lambda is what the window calls when its full-text link is followed. fullTextLink checks
    // that it ran once.
    m_launcher = connectCompareWindow(m_form, [this] { ++m_fullTextOpened; });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void CompareWindowTest::cleanup()
{
    // The compare window is a child of the form (opensOnItsShortcut finds it with findChild), so
    // deleting the form deletes it too.
    delete m_form;
    m_form = nullptr;
}

// The first date comes from the main window and the second starts at 1 January 2000. Escape hides
// the window without destroying it, and a second request shows the same instance again.
void CompareWindowTest::opensOnItsShortcut()
{
    // Nothing is built before it is asked for.
    QVERIFY(!m_form->findChild<CompareWindow *>());
    // Picked on the main window before opening, so the first picker must start from this date.
    m_form->pickDate(QDate(1985, 10, 5));
    CompareWindow *window = openCompare();
    QVERIFY(window);
    QCOMPARE(window->date(Position::First), QDate(1985, 10, 5));
    QCOMPARE(window->date(Position::Second), QDate(2000, 1, 1));
    // The text comes from the date text source set in init, so it has the dd.MM.yyyy form.
    QCOMPARE(window->comparison().dateTexts[0], std::string("05.10.1985"));
    QCOMPARE(QApplication::focusWidget(), picker(window, Position::First));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // Asked for again, the same window comes back as it was left.
    emit m_form->compareRequested();
    QCOMPARE(m_launcher->window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->date(Position::First), QDate(1985, 10, 5));
}

void CompareWindowTest::typingUpdatesBothCharts()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    typeDate(picker(window, Position::First), QDate(1985, 10, 5));
    typeDate(picker(window, Position::Second), QDate(1999, 12, 29));
    QCOMPARE(window->comparison().dateTexts[1], std::string("29.12.1999"));

    // Counts 6 1 0 0 2 0 0 1 3 against 4 3 1 1 0 1 0 1 4: the differing
    // ones in bold in both squares, the same ones not.
    const int first[] = {6, 1, 0, 0, 2, 0, 0, 1, 3};
    const int second[] = {4, 3, 1, 1, 0, 1, 0, 1, 4};
    // Digit 1 has 6 against 4, so both of its cells are bold. Digit 8 has 1 against 1, so neither
    // is.
    for (int digit = 1; digit <= 9; ++digit) {
        QCOMPARE(cell(window, Position::First, digit)->text(), QString::number(first[digit - 1]));
        QCOMPARE(cell(window, Position::Second, digit)->text(), QString::number(second[digit - 1]));
        const bool differs = first[digit - 1] != second[digit - 1];
        QCOMPARE(cell(window, Position::First, digit)->font().bold(), differs);
        QCOMPARE(cell(window, Position::Second, digit)->font().bold(), differs);
    }
    // Row by row: Строка 1 6 and 5, ..., Спадающая диагональ 11 and 8.
    auto *totals = part<QTableWidget>(window, "totals");
    // Each row is the first value, the second value and the second minus the first, with a sign.
    // For example, 3 and 6 gives "+3" and 11 and 8 gives "-3". A zero difference is written "0"
    // with no sign.
    const QStringList expected[] = {{"6", "5", "-1"}, {"4", "4", "0"}, {"3", "6", "+3"}, {"7", "8", "+1"},
                                    {"2", "2", "0"},  {"4", "5", "+1"}, {"2", "1", "-1"}, {"11", "8", "-3"}};
    for (int row = 0; row < 8; ++row) {
        QStringList shown;
        for (int column = 0; column < 3; ++column)
            shown << totals->item(row, column)->text();
        QCOMPARE(shown, expected[row]);
        // Only the first column's boldness is checked: it is bold exactly when the difference is
        // not "0".
        QCOMPARE(totals->item(row, 0)->font().bold(), expected[row][2] != QStringLiteral("0"));
    }
    QCOMPARE(totals->verticalHeaderItem(0)->text(), QStringLiteral("Строка 1"));

    // The part on marriage follows, with the paragraphs of fam.txt.
    auto *marriage = part<QTextBrowser>(window, "marriage");
    // QTRY_VERIFY retries until the text holds or the timeout passes, so the marriage text may
    // fill in after the tables.
    QTRY_VERIFY(marriage->toPlainText().contains(QStringLiteral("Строка 3 (3, 6, 9): 3 и 6, разница +3 — расходятся на 3 и более")));
    QVERIFY(marriage->toPlainText().contains(QStringLiteral("Близкие суммы означают сходный образ жизни")));
    QVERIFY(marriage->toPlainText().contains(QStringLiteral("Восходящая диагональ (3, 5, 7): 2 и 1, разница -1 — близки")));
}

void CompareWindowTest::dateWithNoChart_data()
{
    // The position is stored as an int. dateWithNoChart also uses it as the totals column, which
    // needs First to be 0 and Second 1.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("said");
    QTest::newRow("first") << int(Position::First) << "Первая дата: '-' is not a valid integer value.";
    QTest::newRow("second") << int(Position::Second) << "Вторая дата: '-' is not a valid integer value.";
}

void CompareWindowTest::dateWithNoChart()
{
    QFETCH(int, position);
    QFETCH(QString, said);
    // The failing date goes into one picker and a date with a chart into the other, and each data
    // row swaps their places.
    const auto failing = Position(position);
    const auto other = failing == Position::First ? Position::Second : Position::First;
    CompareWindow *window = openCompare();
    QVERIFY(window);
    typeDate(picker(window, other), QDate(1985, 10, 5));
    // From 1 January 2000, a 9 typed into the day: 09.01.2000 has no chart.
    typeDate(picker(window, failing), QDate(2000, 1, 9));

    auto *message = part<QLabel>(window, "message");
    QVERIFY(message->isVisible());
    // QVERIFY2 prints the label's actual text when the start does not match.
    QVERIFY2(message->text().startsWith(said), qPrintable(message->text()));
    QVERIFY(message->text().contains(QStringLiteral("третье рабочее число выходит отрицательным")));
    // The other date's chart stays on screen; nothing is marked.
    QCOMPARE(cell(window, other, 1)->text(), QStringLiteral("6"));
    QVERIFY(!cell(window, other, 1)->font().bold());
    QCOMPARE(cell(window, failing, 1)->text(), QString());
    auto *totals = part<QTableWidget>(window, "totals");
    // Row 0 is the first row of the totals. The failing date's column shows a dash, while the
    // other column keeps 6.
    QCOMPARE(totals->item(0, position)->text(), QStringLiteral("—"));
    QCOMPARE(totals->item(0, 1 - position)->text(), QStringLiteral("6"));

    // Any date in the user's format that has none: here a format with
    // slashes, which no chart is drawn from.
    m_form->setDateTextSource([](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); });
    // Up changes the other picker's date, so both dates are read again through the slash-format
    // source and the message now names the slash.
    QTest::keyClick(picker(window, other), Qt::Key_Up);
    QVERIFY(message->text().contains(QStringLiteral("знак «/»")));

    // A date that has one again clears the message.
    m_form->setDateTextSource([](QDate date) { return date.toString(QStringLiteral("dd.MM.yyyy")).toStdString(); });
    // The failing picker gets a date with a chart first, then the other picker is retyped. The
    // message must be hidden once both dates give charts.
    typeDate(picker(window, failing), QDate(1999, 12, 29));
    typeDate(picker(window, other), QDate(1985, 10, 5));
    QVERIFY(!message->isVisible());
}

// Each square cell names its digit and both counts, first and second, the same way in both grids.
// Each totals cell names its row and both values, or the difference.
void CompareWindowTest::accessibleNames()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    typeDate(picker(window, Position::First), QDate(1985, 10, 5));
    typeDate(picker(window, Position::Second), QDate(1999, 12, 29));
    QCOMPARE(accessibleName(picker(window, Position::First)), QStringLiteral("Первая дата"));
    QCOMPARE(accessibleName(picker(window, Position::Second)), QStringLiteral("Вторая дата"));
    for (const char *grid : {"firstCounts", "secondCounts"}) {
        // tableInterface is null for a widget that is not a table, so it is checked before use.
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(part<QTableWidget>(window, grid))->tableInterface();
        QVERIFY(table);
        const chart::Cell one = chart::cellOfDigit(1);
        const chart::Cell nine = chart::cellOfDigit(9);
        QCOMPARE(table->cellAt(one.row, one.column)->text(QAccessible::Name), QStringLiteral("1: 6 и 4"));
        QCOMPARE(table->cellAt(nine.row, nine.column)->text(QAccessible::Name), QStringLiteral("9: 3 и 4"));
    }
    QAccessibleTableInterface *totals = QAccessible::queryAccessibleInterface(part<QTableWidget>(window, "totals"))->tableInterface();
    QCOMPARE(totals->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Строка 1: 6 и 5"));
    QCOMPARE(totals->cellAt(7, 1)->text(QAccessible::Name), QStringLiteral("Спадающая диагональ: 11 и 8"));
    // Column 2 of the totals holds the difference.
    QCOMPARE(totals->cellAt(7, 2)->text(QAccessible::Name), QStringLiteral("Спадающая диагональ, разница: -3"));
}

void CompareWindowTest::keyboard()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    // Without a chooser the chooser buttons stay hidden (see personChooser). Setting one, here
    // always cancelled, makes firstChooser visible so Tab can reach it.
    window->setPersonChooser([](QWidget *) { return std::optional<CompareWindow::Choice>(); });
    // Tab goes from one picker to the other, the choosers after them.
    QCOMPARE(QApplication::focusWidget(), picker(window, Position::First));
    // The keys are sent to whichever widget has focus, so the focus order itself is what gets
    // tested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picker(window, Position::Second));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), part<QWidget>(window, "firstChooser"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), picker(window, Position::First));
}

void CompareWindowTest::copyGivesTheChartToolsText_data()
{
    // The second row has a date with no chart: the copied text must still match what the tool
    // prints for that pair.
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");
    QTest::newRow("05.10.1985 and 29.12.1999") << QDate(1985, 10, 5) << QDate(1999, 12, 29);
    QTest::newRow("second with no chart") << QDate(1985, 10, 5) << QDate(2000, 1, 9);
}

void CompareWindowTest::copyGivesTheChartToolsText()
{
    QFETCH(QDate, first);
    QFETCH(QDate, second);
    CompareWindow *window = openCompare();
    QVERIFY(window);
    typeDate(picker(window, Position::First), first);
    typeDate(picker(window, Position::Second), second);
    // Cleared first, so that text left on the clipboard by an earlier run cannot make the
    // comparison pass.
    QGuiApplication::clipboard()->clear();
    // Ctrl+C is delivered to the second picker while it has focus, and must put the comparison's
    // text on the clipboard.
    QTest::keyClick(picker(window, Position::Second), Qt::Key_C, Qt::ControlModifier);

    QProcess tool;
    // The tool, at the path in VIRDANA_CHART_TOOL, gets the same dates in dd.MM.yyyy, matching the
    // text source from init. It is given 60 seconds and must exit with 0 even when a date has no
    // chart.
    tool.start(QStringLiteral(VIRDANA_CHART_TOOL),
               {QStringLiteral("--compare"), first.toString(QStringLiteral("dd.MM.yyyy")),
                second.toString(QStringLiteral("dd.MM.yyyy"))});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    // The clipboard must equal the tool's standard output, read as UTF-8.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(tool.readAllStandardOutput()));
}

void CompareWindowTest::pdfReadsBack()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    // setDates sets both dates without typing. The suggested file name is built from the two dates
    // in order.
    window->setDates(QDate(1985, 10, 5), QDate(1999, 12, 29));
    QVERIFY(window->suggestedPdfPath().endsWith(QStringLiteral("/Сравнение 05.10.1985 и 29.12.1999.pdf")));
    // Where a script that reads the PDF back itself asks for it (pdftotext
    // is not a Windows program), or a folder of the test's own.
    const QString asked = qEnvironmentVariable("VIRDANA_PDF_FOLDER");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The default folder has a name in Cyrillic, so the save goes through a path with non-ASCII
    // characters.
    const QString folder = asked.isEmpty() ? dir.filePath(QStringLiteral("Мои сравнения")) : asked;
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Сравнение 05.10.1985 и 29.12.1999.pdf"));
    QString error;
    QVERIFY2(window->savePdf(path, &error), qPrintable(error));
    // The folder must hold only the PDF, with no temporary or extra files left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));
    // When an outside folder is given, the outside script does the reading back and this test
    // stops here.
    if (!asked.isEmpty())
        return;

    QProcess pdftotext;
    // pdftotext writes the UTF-8 text of the PDF to standard output, given as "-".
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // simplified collapses line breaks and runs of spaces, so phrases the PDF splits across lines
    // still match.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const char *want : {"Сравнение 05.10.1985 и 29.12.1999", "Первая дата: 05.10.1985", "Цифры даты: 29121999",
                             "Строка 1 6 5 -1", "Строка 3 (3, 6, 9): 3 и 6, разница +3",
                             "Близкие суммы означают сходный образ жизни"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), want);

    // A folder that cannot be written: one sentence, and nothing left.
    const QString nowhere = dir.filePath(QStringLiteral("нет такой папки/Сравнение.pdf"));
    QVERIFY(!window->savePdf(nowhere, &error));
    // The error must be a single sentence that starts with the shown phrase and ends with a full
    // stop.
    QVERIFY(error.startsWith(QStringLiteral("Не удалось сохранить сравнение в файл «")));
    QVERIFY(error.endsWith(u'.'));
}

void CompareWindowTest::personChooser()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    auto *chooser = part<QPushButton>(window, "secondChooser");
    auto *name = part<QLabel>(window, "secondName");
    // No card index: no buttons.
    QVERIFY(!chooser->isVisible());
    QVERIFY(!part<QPushButton>(window, "firstChooser")->isVisible());

    std::optional<CompareWindow::Choice> answer = CompareWindow::Choice{QStringLiteral("Анна"), QDate(1999, 12, 29)};
    QWidget *askedFrom = nullptr;
    // The lambda captures answer and askedFrom by reference, so resetting answer below changes
    // what later clicks return. It also records the parent the dialog is given.
    window->setPersonChooser([&](QWidget *parent) {
        askedFrom = parent;
        return answer;
    });
    QVERIFY(chooser->isVisible());
    QTest::mouseClick(chooser, Qt::LeftButton);
    // The chooser must be asked with the compare window as the parent.
    QCOMPARE(askedFrom, window);
    QCOMPARE(window->date(Position::Second), QDate(1999, 12, 29));
    QCOMPARE(window->comparison().dateTexts[1], std::string("29.12.1999"));
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Анна"));

    // Cancelled: nothing changes.
    answer.reset();
    QTest::mouseClick(chooser, Qt::LeftButton);
    QCOMPARE(window->date(Position::Second), QDate(1999, 12, 29));
    QVERIFY(name->isVisible());

    // The date changed by hand is no longer hers.
    picker(window, Position::Second)->setFocus();
    // Up moves the second date from 29.12.1999 to 30.12.1999, and the chosen person's name is
    // hidden because the date is no longer hers.
    QTest::keyClick(picker(window, Position::Second), Qt::Key_Up);
    QVERIFY(!name->isVisible());
    QCOMPARE(window->comparison().dateTexts[1], std::string("30.12.1999"));
}

void CompareWindowTest::fullTextLink()
{
    CompareWindow *window = openCompare();
    QVERIFY(window);
    // The link label is shown even without a card index.
    auto *link = part<QLabel>(window, "fullText");
    QVERIFY(link->isVisible());
    // Reached by Tab and followed with Enter.
    part<QWidget>(window, "marriage")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(m_fullTextOpened, 1);
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc include is required because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(CompareWindowTest)
#include "tst_compare_window.moc"
