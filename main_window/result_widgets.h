// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

class QLabel;
class QTableWidget;

// The widgets in which the main window shows a chart's results, as it hands
// them to what leads from each result to its text.
struct ResultWidgets {
    // The count grid: a 3 × 3 grid with each digit's cell at chart::cellOfDigit.
    QTableWidget *counts = nullptr;
    // By chart::TotalIndex: the total, and the caption beside it.
    std::array<std::array<QLabel *, 2>, 8> totals{};
};
