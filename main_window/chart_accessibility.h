// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QLabel;
class QTableWidget;
class TForm1;

namespace Ui {
class TForm1;
}

// What a screen reader learns of the chart on the main window, beyond the
// bare texts a sighted user reads in their places: each cell of the count
// grid says its digit, how often it occurs and which reading applies; each
// total and the two rows of digits say their caption with their value, and
// the captions are the labels of their values. The texts drawn stay as they
// are.
class ChartAccessibility : public QObject {
    Q_OBJECT

public:
    ChartAccessibility(TForm1 *form, const Ui::TForm1 &ui);

    // "один раз", "два раза", "пять раз", ...: a count as it is said.
    static QString countInWords(int count);
    // The name of the count grid's cell of a digit; no count while the grid
    // shows no chart.
    static QString countCellName(int digit, std::optional<int> count);

private:
    void showChart(const chart::Chart &chart);
    void nameCountCells(const chart::Chart *chart);
    void nameValues();

    QTableWidget *m_counts;
    // Each value and its caption: the date's digits, the second row, then
    // the totals.
    std::array<std::pair<QLabel *, QLabel *>, 10> m_values{};
    // What each value's name starts with: its caption.
    std::array<QString, 10> m_prefixes;
    // What the two rows of digits show before they have a chart.
    QString m_noValue;
    // The cells' names as they are first needed, by digit: without a chart,
    // then by count. A date change costs little more than its texts.
    std::array<std::array<QString, 21>, 9> m_cellNames;
};
