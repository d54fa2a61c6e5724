// One user change of the date on the real main window, until every output
// is written, beside the bare cost of writing the same texts into the same
// widgets.
#include "chart/chart.h"
#include "date_picker.h"
#include "tform1.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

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

// The same texts written straight into the same kind of widgets, as the
// window writes them: labels sized to their text, the grid's cells.
void BM_WriteTextsBare(benchmark::State &state)
{
    TForm1 form;
    form.show();
    QLabel *labels[11] = {};
    const char *names[11] = {"Label1", "Label2", nullptr, "Label4", "Label5", "Label6",
                             "Label7", "Label8", "Label9", "Label10", "Label11"};
    for (int i = 0; i < 11; ++i)
        labels[i] = names[i] ? form.findChild<QLabel *>(QLatin1String(names[i])) : nullptr;
    auto *matr = form.findChild<QTableWidget *>(QStringLiteral("matr"));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matr->setItem(row, column, new QTableWidgetItem);

    const std::vector<chart::DisplayUpdate> dates[2] = {updatesOf(kLater), updatesOf(kEarlier)};
    int which = 0;
    for (auto _ : state) {
        for (const chart::DisplayUpdate &update : dates[which]) {
            const QString text = QString::fromStdString(update.text);
            if (update.output == chart::Output::Matr) {
                matr->item(update.cell.row, update.cell.column)->setText(text);
            } else {
                QLabel *label = labels[static_cast<int>(update.output)];
                label->setText(text);
                label->adjustSize();
            }
        }
        which ^= 1;
        settle(state);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_WriteTextsBare);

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
