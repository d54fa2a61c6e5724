// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"

#include "reference/chart_readings.h"

namespace compare {

namespace {

constexpr bool conditionsOnComparedTotals()
{
    // Every condition belongs to a total the text compares.
    for (const Condition &condition : kConditions) {
        bool known = false;
        for (const MarriageTotal &total : kMarriageTotals)
            known = known || total.total == condition.total;
        if (!known)
            return false;
    }
    return true;
}
static_assert(conditionsOnComparedTotals(), "a condition on a total that the text on marriage does not compare");

MarriageComparison compareMarriageTotal(const MarriageTotal &entry, Pair values)
{
    MarriageComparison result{entry.total, values, std::nullopt, entry.paragraph};
    // The first condition in kConditions order whose total matches and that holds is kept, as its
    // index. If none holds, the condition stays empty.
    for (std::size_t i = 0; i < std::size(kConditions); ++i) {
        if (kConditions[i].total == entry.total && holds(kConditions[i], values.first, values.second)) {
            result.condition = i;
            break;
        }
    }
    return result;
}

} // namespace

bool holds(const Condition &condition, int first, int second)
{
    // The distance is absolute, so order does not matter. Row3 values 2 and 6 are 4 apart, which
    // meets "far-apart" (3 or more) and fails "close".
    const int distance = first > second ? first - second : second - first;
    switch (condition.test) {
    case Test::BothAtLeast:
        return first >= condition.threshold && second >= condition.threshold;
    case Test::OneAtLeastOtherAtMost:
        // Either value may be the high one. With threshold 5 and otherAtMost 2, both 6 and 1 and 1
        // and 6 hold, but 6 and 3 does not.
        return (first >= condition.threshold && second <= condition.otherAtMost)
            || (second >= condition.threshold && first <= condition.otherAtMost);
    case Test::ApartAtLeast:
        return distance >= condition.threshold;
    case Test::ApartLess:
        return distance < condition.threshold;
    }
    return false;
}

std::string_view MarriageComparison::conditionText() const
{
    return condition ? kConditions[*condition].text : kNoConditionText;
}

Comparison compareDates(std::string_view first, std::string_view second)
{
    return compareCharts(first, chart::computeChart(first), second, chart::computeChart(second));
}

Comparison compareCharts(std::string_view firstText, const chart::Chart &first, std::string_view secondText,
                         const chart::Chart &second)
{
    // The texts and charts are copied so the result stands on its own. Each missing chart adds a
    // failure, first before second.
    Comparison result;
    result.dateTexts = {std::string(firstText), std::string(secondText)};
    result.charts = {first, second};
    for (const Position position : {Position::First, Position::Second}) {
        const chart::Chart &c = result.charts[static_cast<std::size_t>(position)];
        if (!c.ok())
            result.failures.push_back({position, reference::failureMessage(c), reference::failureExplanation(c)});
    }
    // With any failure, counts, totals and marriage keep their zero-valued defaults. Callers check
    // compared() before reading them.
    if (!result.compared())
        return result;
    for (std::size_t digit = 0; digit < result.counts.size(); ++digit)
        result.counts[digit] = {first.counts[digit], second.counts[digit]};
    for (std::size_t total = 0; total < result.totals.size(); ++total)
        result.totals[total] = {first.totals[total], second.totals[total]};
    for (std::size_t i = 0; i < kMarriageTotalCount; ++i) {
        const MarriageTotal &entry = kMarriageTotals[i];
        // Each marriage entry takes its two values from the totals array just filled, indexed by
        // the entry's own total.
        result.marriage[i] = compareMarriageTotal(entry, result.totals[static_cast<std::size_t>(entry.total)]);
    }
    return result;
}

std::string_view positionName(Position position)
{
    return position == Position::First ? "первая" : "вторая";
}

std::string_view totalName(chart::TotalIndex total)
{
    return reference::ReferenceCatalogue[reference::totalReading(total)].meaning.lineName;
}

std::string totalDigits(chart::TotalIndex total)
{
    const std::array<int, 3> &digits = chart::kTotals[static_cast<std::size_t>(total)].digits;
    std::string text;
    for (const int digit : digits) {
        if (!text.empty())
            text += ", ";
        // This builds each digit as a single character, so it is right only for digits 0 to 9. For
        // example, {2, 5, 8} gives "2, 5, 8".
        text += static_cast<char>('0' + digit);
    }
    return text;
}

} // namespace compare
