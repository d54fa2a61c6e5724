// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which reference texts apply to a chart: for each digit the item of its
// sub-menu of "Числа" that names its count, and for each row, column and
// diagonal its own item. Worked out from the meanings in the catalogue, so
// that the window, the whole reading and virdana-chart read a chart the
// same way.

#include "chart/chart.h"
#include "reference_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace reference {

// A catalogue item, by its place in ReferenceCatalogue.
using ItemIndex = std::size_t;

// The item for digit 1..9 that occurs `count` times: the item that covers
// that count (the last one covers every higher count too); the digit's
// "Характеристика" for a count with no item of its own (no ones, no nines).
ItemIndex digitReading(int digit, int count);

// The item of a row, column or diagonal.
ItemIndex totalReading(chart::TotalIndex total);

// The readings of a chart in menu order: one per digit 1..9, then the rows,
// the columns and the diagonals as they stand in their menus.
inline constexpr std::size_t kReadingCount = 9 + 8;
using Readings = std::array<ItemIndex, kReadingCount>;

// The item of a text of its own: the theory, marriage, dates with no
// square, the whole document.
ItemIndex textItem(Kind kind);

// None for a chart that failed.
std::optional<Readings> chartReadings(const chart::Chart &chart);

// How an item is named to the user: a digit's item with its sub-menu
// ("1 - характер: Шесть и более"), any other by its own caption.
std::string readingCaption(ItemIndex item);

// For a date with no chart: the message of the failure, with a full stop
// as the program has always shown it, and one sentence on why this date has
// no chart.
std::string failureMessage(const chart::Chart &chart);
// A message as the program has always shown its errors: a full stop
// appended when the text is not empty and its last character sorts after ".".
std::string withFullStop(std::string message);
std::string failureExplanation(const chart::Chart &chart);

} // namespace reference
