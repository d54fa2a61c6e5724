// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two dates' charts compared, as the text on marriage ("Стабильность брака",
// fam.txt) asks its reader to compare them: every digit's count and every
// total side by side, and the four totals that text reads for a couple, each
// with the condition of the text that holds and the paragraph that speaks of
// it. Plain C++, so that the compare window and virdana-chart compare alike.

#include "chart/chart.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

// Which of the two dates: the first or the second given.
enum class Position { First, Second };

// How a condition of the text on marriage tests the two values of a total.
enum class Test {
    BothAtLeast,          // both at least `threshold`
    OneAtLeastOtherAtMost, // one at least `threshold`, the other at most `otherAtMost`
    ApartAtLeast,         // they differ by `threshold` or more
    ApartLess,            // they differ by less than `threshold`
};

struct Condition {
    chart::TotalIndex total;
    Test test;
    int threshold;
    int otherAtMost;        // OneAtLeastOtherAtMost only
    std::string_view id;    // as virdana-chart's JSON names it
    std::string_view text;  // as the window and the text output say it
};

// The conditions the text on marriage states, by total. A total's
// conditions exclude each other; a pair may meet none of them.
inline constexpr Condition kConditions[] = {
    {chart::Row2, Test::BothAtLeast, 5, 0, "both-high", "у обоих 5 и более"},
    {chart::Row2, Test::OneAtLeastOtherAtMost, 5, 2, "one-high-one-low", "у одного 5 и более, у другого от 0 до 2"},
    {chart::Row3, Test::ApartAtLeast, 3, 0, "far-apart", "расходятся на 3 и более"},
    {chart::Row3, Test::ApartLess, 3, 0, "close", "близки: разница меньше 3"},
    {chart::Rising, Test::ApartAtLeast, 3, 0, "far-apart", "расходятся на 3 и более"},
    {chart::Rising, Test::ApartLess, 3, 0, "close", "близки: разница меньше 3"},
    {chart::Column1, Test::BothAtLeast, 8, 0, "both-high", "у обоих 8 и более"},
};

// What is said of a total whose values meet none of its conditions.
inline constexpr std::string_view kNoConditionText = "текст не выделяет такого сочетания";

// The totals the text on marriage compares, in its order, each with the
// paragraph of fam.txt that speaks of it: counted as reading::paragraphs()
// counts them, from 0, the title line left out and paragraphs parted by
// blank lines. A test holds this table to the text.
struct MarriageTotal {
    chart::TotalIndex total;
    std::size_t paragraph;
};
inline constexpr MarriageTotal kMarriageTotals[] = {
    {chart::Row2, 2},
    {chart::Row3, 3},
    {chart::Rising, 4},
    {chart::Column1, 5},
};
inline constexpr std::size_t kMarriageTotalCount = std::size(kMarriageTotals);

// Whether two values meet a condition.
bool holds(const Condition &condition, int first, int second);

// The two values of one count or total, and second minus first.
struct Pair {
    int first = 0;
    int second = 0;
    int difference() const { return second - first; }
    int distance() const { return difference() < 0 ? -difference() : difference(); }
    bool differs() const { return first != second; }
};

struct MarriageComparison {
    chart::TotalIndex total;
    Pair values;
    std::optional<std::size_t> condition; // into kConditions; none met: empty
    std::size_t paragraph;                // of fam.txt, as kMarriageTotals gives it

    std::string_view conditionText() const;
};

// A date that has no chart, said by its place in the pair.
struct Failure {
    Position position;
    std::string message;     // reference::failureMessage
    std::string explanation; // reference::failureExplanation
};

struct Comparison {
    std::array<std::string, 2> dateTexts;
    std::array<chart::Chart, 2> charts;   // each as far as it got
    std::vector<Failure> failures;        // the dates with no chart, first first

    // The rest only when both dates have a chart.
    bool compared() const { return failures.empty(); }
    std::array<Pair, 9> counts{};         // by digit, index 0 for 1
    std::array<Pair, 8> totals{};         // in chart::kTotals order
    std::array<MarriageComparison, kMarriageTotalCount> marriage{};
};

// Compares the charts of two date texts.
Comparison compareDates(std::string_view first, std::string_view second);
// The same for charts already worked out from them.
Comparison compareCharts(std::string_view firstText, const chart::Chart &first, std::string_view secondText,
                         const chart::Chart &second);

// "первая", "вторая": a position as a sentence names the date.
std::string_view positionName(Position position);
// A total's name as the window shows it, from the catalogue ("Строка 2").
std::string_view totalName(chart::TotalIndex total);
// Its digits as the texts write them: "2, 5, 8".
std::string totalDigits(chart::TotalIndex total);

} // namespace compare
