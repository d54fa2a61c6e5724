// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

// A grid of text cells drawn as a classic Windows string grid is: cells of
// the default column width and row height with a 1-pixel line after each,
// inside a 2-pixel sunken edge, and a cell's text from its left + 2,
// top + 2. Three cells of 20 pixels and their two lines thus fill the
// 62 × 62 inside of a 66 × 66 grid exactly.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kGridLineWidth = 1;
    static constexpr int kTextOffset = 2;

    explicit StringGrid(QWidget *parent = nullptr);

    // A cell's own size, without the grid line that follows it.
    int defaultColWidth() const;
    void setDefaultColWidth(int width);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);
};
