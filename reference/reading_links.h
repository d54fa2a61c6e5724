// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_readings.h"
#include "result_widgets.h"

#include <QObject>

#include <array>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QTableWidget;
class ReferenceMenus;

// Leads from each result on the main window to its reference text: a
// double-click on a cell of the count grid, or Enter on its current cell,
// opens the text for that digit's count; a double-click on a total or its
// caption opens the text of that row, column or diagonal. Each opens
// through its menu item, as a click on the item would. The digit item that
// applies to the chart shown is checked in each sub-menu of "Числа".
class ReadingLinks : public QObject {
    Q_OBJECT

public:
    // The results as the window shows them; the items of `menus`, which
    // must outlive this.
    ReadingLinks(ReferenceMenus *menus, const ResultWidgets &results, QObject *parent = nullptr);

    // The window has just shown this chart, in full or up to its failure.
    void showChart(const chart::Chart &chart);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchMarks(QMenu *barMenu);
    void showMarks();
    void openCell(int row, int column);
    void mark(std::size_t digit, std::optional<reference::ItemIndex> item);
    // The item of the cell's digit, or none while the grid is empty.
    std::optional<reference::ItemIndex> cellReading(int row, int column) const;

    ReferenceMenus *m_menus;
    QTableWidget *m_matr;
    // The totals and their captions, with the item each opens.
    std::array<std::pair<QLabel *, reference::ItemIndex>, 16> m_totals{};
    // The items that apply to the chart shown, by digit; none before the
    // first chart and after a failed one.
    std::array<std::optional<reference::ItemIndex>, 9> m_applying{};
    // The items marked, by digit, and the menus that show them: "Числа",
    // then its sub-menus once they are built.
    std::array<std::optional<reference::ItemIndex>, 9> m_marked{};
    std::vector<QMenu *> m_markMenus;
};
