// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

// How often each digit 1..9 occurs; index 0 is digit 1.
using DigitCounts = std::array<std::uint8_t, 9>;

// The places on the main window that a chart writes.
enum class Output : std::uint8_t {
    Label1, // date digits
    Label2, // working-value row
    Matr,   // one cell of the count grid
    Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
};

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(Cell, Cell) = default;
};

// The square: digits 1 4 7 / 2 5 8 / 3 6 9, top row first.
constexpr Cell cellOfDigit(int digit) { return {(digit - 1) / 3, (digit - 1) % 3}; }
// The digit a cell stands for: the other way round.
constexpr int digitAt(Cell cell) { return cell.column * 3 + cell.row + 1; }

struct Total {
    Output label;
    std::array<int, 3> digits;
};

// In the order in which the totals are worked out and shown.
inline constexpr std::array<Total, 8> kTotals{{
    {Output::Label4, {1, 2, 3}},  // column 1
    {Output::Label5, {4, 5, 6}},  // column 2
    {Output::Label6, {7, 8, 9}},  // column 3
    {Output::Label9, {1, 4, 7}},  // row 1
    {Output::Label7, {2, 5, 8}},  // row 2
    {Output::Label11, {3, 6, 9}}, // row 3
    {Output::Label10, {1, 5, 9}}, // falling diagonal
    {Output::Label8, {3, 5, 7}},  // rising diagonal
}};

enum TotalIndex { Column1, Column2, Column3, Row1, Row2, Row3, Falling, Rising };

// Everything one date yields, as far as the calculation got.
struct Chart {
    std::string digits;            // the date text without "." and "0"
    std::array<int, 4> working{};  // W1..W4
    int workingCount = 0;          // how many of W1..W4 were worked out
    DigitCounts counts{};
    std::array<int, 8> totals{};   // in kTotals order
    std::optional<std::string> failedText; // the text that failed to convert

    bool ok() const { return !failedText; }
    std::string errorMessage() const;  // empty when ok()
    std::string row() const;           // the working values so far, joined

    // The same row in a buffer of the caller's, for the hot paths.
    using RowBuffer = std::array<char, 48>; // four values of at most 11 characters
    std::string_view row(RowBuffer &buffer) const
    {
        char *end = buffer.data();
        for (int i = 0; i < workingCount; ++i)
            end = std::to_chars(end, buffer.data() + buffer.size(), working[static_cast<std::size_t>(i)]).ptr;
        return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
    }
};

// Works out the chart of a date text. Never throws: a conversion failure
// ends the calculation and is recorded in failedText.
Chart computeChart(std::string_view dateText);

struct DisplayUpdate {
    Output output;
    Cell cell;  // for Output::Matr
    std::string text;
    friend bool operator==(const DisplayUpdate &, const DisplayUpdate &) = default;
};

// The texts the window shows for a chart, in the order it shows them; each
// update replaces the whole text of its output. For a failed chart, the
// updates made before the failure.
std::vector<DisplayUpdate> displayUpdates(const Chart &chart);

} // namespace chart
