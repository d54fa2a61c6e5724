// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_accessibility.h"

#include "tform1.h"
#include "ui_tform1.h"

#include "chart_readings.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Said for a cell or a row of digits while the window shows no chart: before
// the first date and after one that could not be worked out.
const QString kNoChart = QStringLiteral("нет данных");

// The grids' headers are hidden, yet Qt still hands them to screen readers
// as row and column headers ("1", "2", "3" by default) that would be read
// out with the cells. Empty header items leave them nothing to say.
void silenceHeaders(QTableWidget *grid)
{
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setVerticalHeaderItem(row, new QTableWidgetItem);
}

// A digit's own catalogue item for a count, not its general text, which
// digitReading gives for a count that has none (no ones, no nines): only
// the former is read out with the count.
bool namesTheCount(reference::ItemIndex item)
{
    return reference::fileName(reference::ReferenceCatalogue[item].tail)[1] != 'c';
}

QString fromCatalogue(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ChartAccessibility::ChartAccessibility(TForm1 *form, const Ui::TForm1 &ui)
    : QObject(form), m_counts(ui.matr),
      m_values{{
          {ui.Label1, ui.Label20}, {ui.Label2, ui.Label21},
          {ui.Label9, ui.Label12}, {ui.Label7, ui.Label13}, {ui.Label11, ui.Label14}, // rows
          {ui.Label4, ui.Label15}, {ui.Label5, ui.Label16}, {ui.Label6, ui.Label17}, // columns
          {ui.Label8, ui.Label18}, {ui.Label10, ui.Label19},                         // rising, falling
      }},
      m_noValue(ui.Label1->text())
{
    silenceHeaders(ui.StringGrid1);
    silenceHeaders(ui.matr);
    // The caption labels its value: a screen reader finds the one from the
    // other (AT-SPI's labelled-by and label-for). No caption has a mnemonic,
    // so no shortcut comes with it.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const auto &[value, caption] = m_values[i];
        caption->setBuddy(value);
        m_prefixes[i] = caption->text() + (caption->text().endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": "));
    }
    nameCountCells(nullptr);
    nameValues();
    connect(form, &TForm1::charted, this, &ChartAccessibility::showChart);
}

QString ChartAccessibility::countInWords(int count)
{
    static const char *const kWords[] = {
        "",           "один",        "два",          "три",          "четыре",
        "пять",       "шесть",       "семь",         "восемь",       "девять",
        "десять",     "одиннадцать", "двенадцать",   "тринадцать",   "четырнадцать",
        "пятнадцать", "шестнадцать", "семнадцать",   "восемнадцать", "девятнадцать",
    };
    if (count <= 0)
        return QStringLiteral("нет");
    // Far beyond what a date yields; said in figures.
    const QString number = count < static_cast<int>(std::size(kWords)) ? QString::fromUtf8(kWords[count])
                                                                         : QString::number(count);
    // "два раза", "двадцать три раза", but "двенадцать раз", "пять раз",
    // "один раз".
    const int lastTwo = count % 100;
    const bool few = count % 10 >= 2 && count % 10 <= 4 && (lastTwo < 12 || lastTwo > 14);
    return number + (few ? QStringLiteral(" раза") : QStringLiteral(" раз"));
}

QString ChartAccessibility::countCellName(int digit, std::optional<int> count)
{
    QString name = QString::number(digit) + QStringLiteral(": ");
    if (!count)
        return name + kNoChart;
    name += countInWords(*count);
    const reference::ItemIndex item = reference::digitReading(digit, *count);
    if (namesTheCount(item))
        name += QStringLiteral(", ") + fromCatalogue(reference::ReferenceCatalogue[item].caption);
    return name;
}

void ChartAccessibility::showChart(const chart::Chart &chart)
{
    nameCountCells(chart.ok() ? &chart : nullptr);
    nameValues();
}

void ChartAccessibility::nameCountCells(const chart::Chart *chart)
{
    // A name is nothing the grid draws: with no screen reader listening, the
    // grid is not told of it, which would have it repaint every cell a
    // second time on each change of the date. Qt reads the names when a
    // reader asks for them, so one that starts later finds them right.
    QSignalBlocker quiet(m_counts->model());
    if (QAccessible::isActive())
        quiet.unblock();
    for (int digit = 1; digit <= 9; ++digit) {
        const chart::Cell cell = chart::cellOfDigit(digit);
        QTableWidgetItem *item = m_counts->item(cell.row, cell.column);
        if (!item) {
            // An empty cell before the first chart and after a failed one.
            item = new QTableWidgetItem;
            m_counts->setItem(cell.row, cell.column, item);
        }
        const std::optional<int> count =
            chart ? std::optional<int>(chart->counts[static_cast<std::size_t>(digit - 1)]) : std::nullopt;
        auto &names = m_cellNames[static_cast<std::size_t>(digit - 1)];
        const std::size_t slot = count ? static_cast<std::size_t>(*count) + 1 : 0;
        if (slot >= names.size()) {
            item->setData(Qt::AccessibleTextRole, countCellName(digit, count));
            continue;
        }
        if (names[slot].isNull())
            names[slot] = countCellName(digit, count);
        item->setData(Qt::AccessibleTextRole, names[slot]);
    }
}

void ChartAccessibility::nameValues()
{
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        QLabel *value = m_values[i].first;
        const QString text = value->text();
        value->setAccessibleName(m_prefixes[i] + (text == m_noValue ? kNoChart : text));
    }
}
