// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_format.h"

#include "compare/comparison.h"
#include "compare/comparison_text.h"
#include "json_text.h"
#include "output.h"

#include <cstdio>

namespace cli {

namespace {

// Each total's key, by chart::TotalIndex, as --format json names the rows
// and columns.
constexpr std::string_view kTotalKeys[] = {"column1", "column2", "column3", "row1", "row2", "row3", "falling", "rising"};
// Keeps the key table in step with the number of totals.
static_assert(std::size(kTotalKeys) == chart::kTotals.size());

constexpr std::string_view kPositionKeys[] = {"first", "second"};

// The values as a JSON array of integers, comma-separated: [1,2,3].
template <typename Values>
void putArray(Cursor &out, const Values &values)
{
    out.put('[');
    bool first = true;
    for (const int value : values) {
        if (!first)
            out.put(',');
        first = false;
        out.putInt(value);
    }
    out.put(']');
}

// A date's chart with the same keys and values as --format json gives it,
// without the texts.
void putChart(Cursor &out, std::string_view dateText, const chart::Chart &c)
{
    out.put("{\"date\":");
    putJsonString(out, dateText);
    out.put(",\"digits\":");
    putJsonString(out, c.digits);
    chart::Chart::RowBuffer buffer;
    // The row is written only when there are working numbers to show in it.
    if (c.workingCount > 0) {
        out.put(",\"row\":\"");
        out.put(c.row(buffer));
        out.put('"');
    }
    // A failed chart gets its error and closes its object there, with none of the numbers.
    if (!c.ok()) {
        out.put(",\"error\":");
        putJsonString(out, c.errorMessage());
        out.put('}');
        return;
    }
    out.put(",\"working\":");
    putArray(out, c.working);
    out.put(",\"counts\":");
    putArray(out, c.counts);
    out.put(",\"rows\":");
    // Rows in Row1..Row3 order, gathered into a temporary array for putArray.
    putArray(out, std::array{c.totals[chart::Row1], c.totals[chart::Row2], c.totals[chart::Row3]});
    out.put(",\"columns\":");
    putArray(out, std::array{c.totals[chart::Column1], c.totals[chart::Column2], c.totals[chart::Column3]});
    out.put(",\"rising\":");
    out.putInt(c.totals[chart::Rising]);
    out.put(",\"falling\":");
    out.putInt(c.totals[chart::Falling]);
    out.put('}');
}

void putPair(Cursor &out, const compare::Pair &pair)
{
    out.put("\"first\":");
    out.putInt(pair.first);
    out.put(",\"second\":");
    out.putInt(pair.second);
    out.put(",\"difference\":");
    out.putInt(pair.difference());
}

void putComparison(Cursor &out, const compare::Comparison &c)
{
    // An opening brace before the first chart and a comma before the second give
    // {"first":{...},"second":{...}.
    for (std::size_t position = 0; position < 2; ++position) {
        out.put(position == 0 ? '{' : ',');
        out.put('"');
        out.put(kPositionKeys[position]);
        out.put("\":");
        putChart(out, c.dateTexts[position], c.charts[position]);
    }
    // An uncompared pair lists its failures instead of counts and totals and ends its line there.
    if (!c.compared()) {
        out.put(",\"failures\":[");
        for (std::size_t i = 0; i < c.failures.size(); ++i) {
            const compare::Failure &failure = c.failures[i];
            out.put(i == 0 ? "{\"date\":\"" : ",{\"date\":\"");
            out.put(kPositionKeys[static_cast<std::size_t>(failure.position)]);
            out.put("\",\"message\":");
            putJsonString(out, failure.message);
            out.put(",\"explanation\":");
            putJsonString(out, failure.explanation);
            out.put('}');
        }
        out.put("]}\n");
        return;
    }
    out.put(",\"counts\":[");
    // The first pair is opened by '{' alone, each later pair by ',' and then '{', giving
    // [{...},{...}].
    for (std::size_t digit = 0; digit < c.counts.size(); ++digit) {
        out.put(digit == 0 ? '{' : ',');
        if (digit > 0)
            out.put('{');
        putPair(out, c.counts[digit]);
        out.put('}');
    }
    out.put("],\"totals\":{");
    // Totals keyed by kTotalKeys in TotalIndex order, each holding first, second and difference.
    for (std::size_t total = 0; total < c.totals.size(); ++total) {
        if (total > 0)
            out.put(',');
        out.put('"');
        out.put(kTotalKeys[total]);
        out.put("\":{");
        putPair(out, c.totals[total]);
        out.put('}');
    }
    out.put("},\"marriage\":[");
    for (std::size_t i = 0; i < c.marriage.size(); ++i) {
        const compare::MarriageComparison &m = c.marriage[i];
        out.put(i == 0 ? "{\"total\":\"" : ",{\"total\":\"");
        out.put(kTotalKeys[static_cast<std::size_t>(m.total)]);
        out.put("\",");
        putPair(out, m.values);
        out.put(",\"condition\":");
        // The condition is null when none of the conditions is given for this total.
        if (m.condition) {
            out.put('"');
            out.put(compare::kConditions[*m.condition].id);
            out.put('"');
        } else {
            out.put("null");
        }
        out.put(",\"paragraph\":");
        out.putInt(static_cast<int>(m.paragraph));
        out.put('}');
    }
    out.put("]}\n");
}

bool writeAll(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

} // namespace

std::string comparisonJson(const compare::Comparison &comparison)
{
    Output text;
    // A fixed 4096 bytes plus six output bytes for each byte of the texts written as JSON strings.
    std::size_t room = 4096;
    for (std::size_t position = 0; position < 2; ++position)
        room += 6 * (comparison.dateTexts[position].size() + comparison.charts[position].digits.size());
    for (const compare::Failure &failure : comparison.failures)
        room += 6 * (failure.message.size() + failure.explanation.size());
    {
        // The cursor is finished before the text is taken, its room reckoned from the size
        // estimate above.
        Cursor out(text, room);
        putComparison(out, comparison);
    }
    return std::string(text.text());
}

int writeComparisons(const Options &options)
{
    std::array<std::string, 2> dateTexts;
    // Dates are taken two at a time; parseArguments has already refused an odd count in this mode.
    for (std::size_t i = 0; i + 1 < options.dates.size(); i += 2) {
        for (std::size_t position = 0; position < 2; ++position) {
            dateTexts[position].clear();
            // Only each range's from date is used, since ranges are refused with --compare.
            options.pattern.appendTo(dateTexts[position], options.dates[i + position].from);
        }
        const compare::Comparison comparison = compare::compareDates(dateTexts[0], dateTexts[1]);
        // Text comparisons one after another, a blank line between them.
        if (options.format == Format::Text && i > 0 && !writeAll("\n"))
            return 1;
        if (!writeAll(options.format == Format::Text ? compare::plainText(comparison) : comparisonJson(comparison)))
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace cli
