// SPDX-License-Identifier: GPL-3.0-or-later
// One user change of the date on the real main window, with its reference
// menus as the program has them, until every output is written, beside the
// bare cost of writing the same texts into the same widgets, and beside the
// same window without its reference menus; and a change of one date in the
// compare window beside the main window's.
#include "chart/chart.h"
#include "compare/compare_document.h"
#include "compare_launcher.h"
#include "date_picker.h"
#include "in_turn.h"
#include "program_parts.h"
#include "reading_document.h"
#include "reading_launcher.h"
#include "reading_window.h"
#include "tform1.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

// Two dates a day apart whose charts differ in every kind of output.
const QDate kEarlier(1990, 10, 9);
const QDate kLater(1990, 10, 10);

// Between two changes the window settles, as it does between two key
// presses of a user: posted events are handled and the window painted,
// outside the time measured.
void settle(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

std::vector<chart::DisplayUpdate> updatesOf(QDate date)
{
    const std::string text = QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy")).toStdString();
    return chart::displayUpdates(chart::computeChart(text));
}

void BM_DateChange(benchmark::State &state)
{
    TForm1 form;
    attachReferenceTexts(form); // as the program has it: the check marks follow each chart
    form.show();
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("Date"));
    picker->setDate(kEarlier);
    picker->setCurrentSection(DatePicker::DaySection);
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down);
        up = !up;
        settle(state);
    }
    if (picker->date() != kEarlier && picker->date() != kLater)
        state.SkipWithError("the date went astray");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DateChange);

// The same texts written straight into the same widgets of a window, as the
// window writes them: labels sized to their text, the grid's cells.
class BareWriter {
public:
    explicit BareWriter(TForm1 &form)
    {
        const char *names[11] = {"Label1", "Label2", nullptr, "Label4", "Label5", "Label6",
                                 "Label7", "Label8", "Label9", "Label10", "Label11"};
        for (int i = 0; i < 11; ++i)
            m_labels[i] = names[i] ? form.findChild<QLabel *>(QLatin1String(names[i])) : nullptr;
        m_matr = form.findChild<QTableWidget *>(QStringLiteral("matr"));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                m_matr->setItem(row, column, new QTableWidgetItem);
    }

    // Writes the next date's texts: the two dates in turn.
    void writeNext()
    {
        for (const chart::DisplayUpdate &update : m_dates[m_which]) {
            const QString text = QString::fromStdString(update.text);
            if (update.output == chart::Output::Matr) {
                m_matr->item(update.cell.row, update.cell.column)->setText(text);
            } else {
                QLabel *label = m_labels[static_cast<int>(update.output)];
                label->setText(text);
                label->adjustSize();
            }
        }
        m_which ^= 1;
    }

private:
    QLabel *m_labels[11] = {};
    QTableWidget *m_matr = nullptr;
    const std::vector<chart::DisplayUpdate> m_dates[2] = {updatesOf(kLater), updatesOf(kEarlier)};
    int m_which = 0;
};

void BM_WriteTextsBare(benchmark::State &state)
{
    TForm1 form;
    form.show();
    BareWriter bare(form);
    for (auto _ : state) {
        bare.writeNext();
        settle(state);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_WriteTextsBare);

using bench::timeInTurn;

// The two above in turn, on two windows side by side, so that the ratio
// holds however busy the machine is: the time reported is the date
// change's, the counter "ratio" the date change over the bare writing.
void BM_DateChangeAgainstBare(benchmark::State &state)
{
    TForm1 form;
    attachReferenceTexts(form);
    TForm1 bareForm;
    form.show();
    bareForm.show();
    BareWriter bare(bareForm);
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("Date"));
    picker->setDate(kEarlier);
    picker->setCurrentSection(DatePicker::DaySection);
    const auto [changeTime, bareTime] = timeInTurn(
        state, [&](bool up) { QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down); },
        [&](bool) { bare.writeNext(); });
    state.counters["ratio"] = static_cast<double>(changeTime.count()) / static_cast<double>(bareTime.count());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / state.iterations();
}
BENCHMARK(BM_DateChangeAgainstBare)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What following the chart in the reference menus costs a date change: the
// window as the program has it beside the same window without its reference
// menus, changed in turn in one loop. The counter "ratio" is the first over
// the second.
void BM_DateChangeWithMenusAgainstWithout(benchmark::State &state)
{
    TForm1 withMenus;
    attachReferenceTexts(withMenus);
    TForm1 without;
    withMenus.show();
    without.show();
    DatePicker *pickers[2] = {withMenus.findChild<DatePicker *>(QStringLiteral("Date")),
                              without.findChild<DatePicker *>(QStringLiteral("Date"))};
    for (DatePicker *picker : pickers) {
        picker->setDate(kEarlier);
        picker->setCurrentSection(DatePicker::DaySection);
    }
    const auto change = [](DatePicker *picker) {
        return [picker](bool up) { QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down); };
    };
    const auto [withTime, withoutTime] = timeInTurn(state, change(pickers[0]), change(pickers[1]));
    for (DatePicker *picker : pickers) {
        if (picker->date() != kEarlier && picker->date() != kLater)
            state.SkipWithError("the date went astray");
    }
    state.counters["ratio"] = static_cast<double>(withTime.count()) / static_cast<double>(withoutTime.count());
    state.counters["without_us"] = std::chrono::duration<double, std::micro>(withoutTime).count() / state.iterations();
}
BENCHMARK(BM_DateChangeWithMenusAgainstWithout)->UseManualTime()->Unit(benchmark::kMicrosecond);

// With the reading window open, a date change until the new reading is
// laid out, against setting the same composed document into a bare
// QTextBrowser of the same size: the counter "ratio", and the reading's own
// time ("reading_ms") against a frame's 16 ms.
void BM_ReadingAgainstBareBrowser(benchmark::State &state)
{
    TForm1 form;
    connectReadingWindow(&form);
    form.show();
    emit form.readingRequested();
    auto *window = form.findChild<ReadingWindow *>();
    auto *shown = window->findChild<QTextBrowser *>();
    QTextBrowser bare;
    bare.resize(shown->size());
    bare.show();
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("Date"));
    // The documents of both dates, composed before, for the bare browser.
    std::array<QString, 2> html;
    for (const QDate date : {kEarlier, kLater}) {
        picker->setDate(date);
        const std::string text = form.currentDateText();
        html[date == kLater] = readingHtml(reading::compose(text, programTextReader()));
    }
    picker->setDate(kEarlier);
    picker->setCurrentSection(DatePicker::DaySection);
    const auto [readingTime, bareTime] = timeInTurn(
        state,
        [&](bool up) {
            QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down);
            (void)shown->document()->size();
        },
        [&](bool up) {
            bare.setHtml(html[up]);
            (void)bare.document()->size();
        });
    if (!window->isVisible() || picker->date() < kEarlier || picker->date() > kLater)
        state.SkipWithError("the reading window went astray");
    state.counters["ratio"] = static_cast<double>(readingTime.count()) / static_cast<double>(bareTime.count());
    state.counters["reading_ms"] = std::chrono::duration<double, std::milli>(readingTime).count() / state.iterations();
}
BENCHMARK(BM_ReadingAgainstBareBrowser)->UseManualTime()->Unit(benchmark::kMillisecond);

// The PDF of one reading as the window saves it (written aside, then put in
// place) against QTextDocument::print of the same document to a QPdfWriter.
void BM_PdfAgainstPrint(benchmark::State &state)
{
    TForm1 form;
    connectReadingWindow(&form);
    emit form.readingRequested();
    auto *window = form.findChild<ReadingWindow *>();
    QTemporaryDir dir;
    QTextDocument document;
    document.setDocumentMargin(0);
    setReadingDocument(&document, window->currentReading());
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    bool ok = true;
    const auto [saveTime, printTime] = timeInTurn(
        state,
        [&](bool) {
            QString error;
            ok = window->savePdf(saved, &error) && ok;
        },
        [&](bool) {
            QPdfWriter writer(printed);
            writer.setPageSize(QPageSize(QPageSize::A4));
            document.print(&writer);
        });
    if (!ok)
        state.SkipWithError("the PDF was not saved");
    state.counters["ratio"] = static_cast<double>(saveTime.count()) / static_cast<double>(printTime.count());
    state.counters["print_ms"] = std::chrono::duration<double, std::milli>(printTime).count() / state.iterations();
}
BENCHMARK(BM_PdfAgainstPrint)->UseManualTime()->Unit(benchmark::kMillisecond);

// A change of one date in the compare window, until both squares, the
// totals and the marks of what differs are written, against the main
// window's date change (as the program has it), in turn in one loop. The
// counter "ratio" is the compare window's change over the main window's.
// The paragraphs on marriage are laid out once the keys typed so far are
// handled, between the rounds here; BM_CompareMarriageText times them.
void BM_CompareAgainstDateChange(benchmark::State &state)
{
    TForm1 form;
    attachReferenceTexts(form);
    CompareLauncher *launcher = connectCompareWindow(&form, [] {});
    form.show();
    emit form.compareRequested();
    CompareWindow *window = launcher->window();
    window->setDates(kEarlier, QDate(1985, 10, 5));
    auto *comparePicker = window->findChild<DatePicker *>(QStringLiteral("firstDate"));
    comparePicker->setCurrentSection(DatePicker::DaySection);
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("Date"));
    picker->setDate(kEarlier);
    picker->setCurrentSection(DatePicker::DaySection);
    const auto [compareTime, changeTime] = timeInTurn(
        state, [&](bool up) { QTest::keyClick(comparePicker, up ? Qt::Key_Up : Qt::Key_Down); },
        [&](bool up) { QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down); });
    if (comparePicker->date() < kEarlier || comparePicker->date() > kLater
        || window->comparison().dateTexts[0] != form.dateTextOf(comparePicker->date()))
        state.SkipWithError("the compare window went astray");
    state.counters["ratio"] = static_cast<double>(compareTime.count()) / static_cast<double>(changeTime.count());
    state.counters["main_us"] = std::chrono::duration<double, std::micro>(changeTime).count() / state.iterations();
}
BENCHMARK(BM_CompareAgainstDateChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The compare window's paragraphs on marriage for the two dates in turn:
// fam.txt read, the part laid out and set into the window's own browser,
// as the window does once a change's keys are handled.
void BM_CompareMarriageText(benchmark::State &state)
{
    TForm1 form;
    CompareLauncher *launcher = connectCompareWindow(&form, [] {});
    emit form.compareRequested();
    auto *browser = launcher->window()->findChild<QTextBrowser *>(QStringLiteral("marriage"));
    const reading::TextReader read = programTextReader();
    const std::array<compare::Comparison, 2> pairs{compare::compareDates("09.10.1990", "05.10.1985"),
                                                   compare::compareDates("10.10.1990", "05.10.1985")};
    bool up = true;
    for (auto _ : state) {
        browser->setHtml(marriageHtml(pairs[up], read));
        (void)browser->document()->size();
        up = !up;
        settle(state);
    }
}
BENCHMARK(BM_CompareMarriageText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
