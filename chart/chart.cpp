// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"

#include "conversion.h"

#include <charconv>

namespace chart {

namespace {

// The decimal text of a value in a buffer of the caller's.
std::string_view decimalIn(char (&buffer)[12], int value)
{
    // Working values are nearly always one or two digits, and a range of
    // dates (virdana-chart) writes several of them for each date.
    if (value >= 0 && value < 10) {
        buffer[0] = static_cast<char>('0' + value);
        return {buffer, 1};
    }
    if (value >= 10 && value < 100) {
        buffer[0] = static_cast<char>('0' + value / 10);
        buffer[1] = static_cast<char>('0' + value % 10);
        return {buffer, 2};
    }
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

void appendDecimal(std::string &out, int value)
{
    char buffer[12];
    out.append(decimalIn(buffer, value));
}

std::string decimal(int value)
{
    char buffer[12];
    return std::string(decimalIn(buffer, value));
}

std::string characterAt(std::string_view text, std::size_t at)
{
    return std::string(text.substr(at, characterLength(text.substr(at))));
}

void count(DigitCounts &counts, std::string_view digits)
{
    for (const char c : digits) {
        if (c != '0')
            ++counts[static_cast<std::size_t>(c - '1')];
    }
}

} // namespace

std::string Chart::errorMessage() const
{
    return failedText ? ConversionError(*failedText).what() : std::string();
}

std::string Chart::row() const
{
    RowBuffer buffer;
    return std::string(row(buffer));
}

Chart computeChart(std::string_view dateText)
{
    Chart chart;
    chart.digits.reserve(dateText.size());
    for (const char c : dateText) {
        if (c != '.' && c != '0')
            chart.digits.push_back(c);
    }

    // Working value `index` as the digit sum of a text; a character that is
    // not a digit ends the calculation there.
    const auto workOut = [&chart](std::string_view text, int index) {
        const DigitSumResult result = digitSumChecked(text);
        if (result.badAt != std::string_view::npos) {
            chart.failedText = characterAt(text, result.badAt);
            return false;
        }
        chart.working[static_cast<std::size_t>(index)] = result.sum;
        chart.workingCount = index + 1;
        return true;
    };

    if (!workOut(chart.digits, 0))
        return chart;
    // W1 is not negative here unless it wrapped, so its text is all digits
    // in every case that arises; the check stays for the case that does not.
    char w1Text[12];
    if (!workOut(decimalIn(w1Text, chart.working[0]), 1))
        return chart;

    // The first character of the date digits; an empty text (a date text
    // of nothing but dots and zeros) has none and fails as the empty text.
    if (chart.digits.empty()) {
        chart.failedText = std::string();
        return chart;
    }
    const int first = chart.digits[0] - '0';
    chart.working[2] =
        static_cast<int>(static_cast<unsigned>(chart.working[0]) - 2u * static_cast<unsigned>(first));
    chart.workingCount = 3;

    char w3Text[12];
    if (!workOut(decimalIn(w3Text, chart.working[2]), 3))
        return chart;

    count(chart.counts, chart.digits);
    for (const int value : chart.working) {
        char buffer[12];
        count(chart.counts, decimalIn(buffer, value));
    }

    for (std::size_t i = 0; i < kTotals.size(); ++i) {
        int sum = 0;
        for (const int digit : kTotals[i].digits)
            sum += chart.counts[static_cast<std::size_t>(digit - 1)];
        chart.totals[i] = sum;
    }
    return chart;
}

std::vector<DisplayUpdate> displayUpdates(const Chart &chart)
{
    std::vector<DisplayUpdate> updates;
    updates.reserve(1 + 4 + 9 + kTotals.size()); // the most a chart writes
    updates.push_back({Output::Label1, {}, chart.digits});

    std::string row;
    for (int i = 0; i < chart.workingCount; ++i) {
        appendDecimal(row, chart.working[static_cast<std::size_t>(i)]);
        updates.push_back({Output::Label2, {}, row});
    }
    if (!chart.ok())
        return updates;

    for (int digit = 1; digit <= 9; ++digit)
        updates.push_back({Output::Matr, cellOfDigit(digit), decimal(chart.counts[static_cast<std::size_t>(digit - 1)])});
    for (std::size_t i = 0; i < kTotals.size(); ++i)
        updates.push_back({kTotals[i].label, {}, decimal(chart.totals[i])});
    return updates;
}

} // namespace chart
