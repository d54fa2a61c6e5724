// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_text.h"

#include "reference/reference_catalogue.h"

namespace compare {

namespace {

struct PositionWords {
    std::string_view heading; // "Первая дата"
    std::string_view of;      // "первой даты"
};
// The array is indexed by position, 0 for the first date and 1 for the second. Heading starts a
// line; "of" follows the word for square.
constexpr PositionWords kPositionWords[] = {{"Первая дата", "первой даты"}, {"Вторая дата", "второй даты"}};

std::string signedNumber(int value)
{
    std::string text;
    // Positive values get a plus sign, matching the window's difference column: 2 gives "+2" and
    // -2 gives "-2".
    if (value > 0)
        text += '+';
    return text += std::to_string(value);
}

// The totals in the order of their menus, as the reading lists them.
template <typename Visit>
void forEachTotal(Visit visit)
{
    // This visits the same Line entries in the same catalogue order the window uses for its totals
    // rows, so text and window list totals alike.
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (entry.meaning.kind == reference::Kind::Line)
            visit(entry.meaning.line, entry.meaning.lineName);
    }
}

void putDate(std::string &out, const Comparison &c, std::size_t position)
{
    const chart::Chart &chart = c.charts[position];
    out += '\n';
    out += kPositionWords[position].heading;
    out += ": " + c.dateTexts[position] + '\n';
    out += "Цифры даты: " + chart.digits + '\n';
    out += "Второй ряд: " + (chart.workingCount > 0 ? chart.row() : std::string("???")) + '\n';
}

// One row of a square as the window lays it out, each count in two places
// and followed by its mark.
void putSquareRow(std::string &out, const chart::Chart &chart, int row, const Comparison *marks)
{
    // Each cell is a space, then the count padded to width two, then its mark. For example, a
    // count of 3 that differs gives "  3*"; a count of 12 gets one space less. A null marks
    // pointer never marks a cell.
    for (int column = 0; column < 3; ++column) {
        const auto digit = static_cast<std::size_t>(chart::digitAt({column, row}) - 1);
        const int count = chart.counts[digit];
        out += ' ';
        if (count < 10)
            out += ' ';
        out += std::to_string(count);
        out += marks && marks->counts[digit].differs() ? '*' : ' ';
    }
}

void trimLine(std::string &out)
{
    // Unmarked cells leave trailing spaces; they are stripped before each line ends.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

void putComparedCharts(std::string &out, const Comparison &c)
{
    // This runs only when both charts exist, so the counts, totals and marriage entries it reads
    // are filled. The two squares share lines, four spaces apart.
    out += "\nКвадраты (* — счёт цифры различается):\n";
    for (int row = 0; row < 3; ++row) {
        out += "   ";
        putSquareRow(out, c.charts[0], row, &c);
        out += "    ";
        putSquareRow(out, c.charts[1], row, &c);
        trimLine(out);
    }
    out += "\nСуммы (первая и вторая, разница):\n";
    forEachTotal([&](chart::TotalIndex total, std::string_view name) {
        const Pair &pair = c.totals[static_cast<std::size_t>(total)];
        out += std::string(name) + ": " + std::to_string(pair.first) + " и " + std::to_string(pair.second)
            + ", разница " + signedNumber(pair.difference()) + '\n';
    });
    out += "\nСтабильность брака:\n";
    for (const MarriageComparison &m : c.marriage) {
        // Each marriage line gives the total's name, its digits, both values, the difference and
        // the condition met, or the text's no-condition sentence.
        out += std::string(totalName(m.total)) + " (" + totalDigits(m.total) + "): " + std::to_string(m.values.first)
            + " и " + std::to_string(m.values.second) + ", разница " + signedNumber(m.values.difference()) + " — "
            + std::string(m.conditionText()) + '\n';
    }
}

void putLoneChart(std::string &out, const Comparison &c, std::size_t position)
{
    // This is for a date that has a chart while the other has none. It prints that square and its
    // totals alone, with no marks or differences.
    const chart::Chart &chart = c.charts[position];
    out += "\nКвадрат ";
    out += kPositionWords[position].of;
    out += ":\n";
    for (int row = 0; row < 3; ++row) {
        out += "   ";
        putSquareRow(out, chart, row, nullptr);
        trimLine(out);
    }
    out += '\n';
    forEachTotal([&](chart::TotalIndex total, std::string_view name) {
        out += std::string(name) + ": " + std::to_string(chart.totals[static_cast<std::size_t>(total)]) + '\n';
    });
}

} // namespace

std::string plainText(const Comparison &c)
{
    // Both dates always come first. Then either the full comparison, or each failure followed by
    // the square of any date that did get a chart. When both fail, no square is printed.
    std::string out = "Сравнение " + c.dateTexts[0] + " и " + c.dateTexts[1] + '\n';
    putDate(out, c, 0);
    putDate(out, c, 1);
    if (c.compared()) {
        putComparedCharts(out, c);
        return out;
    }
    for (const Failure &failure : c.failures) {
        out += '\n';
        out += kPositionWords[static_cast<std::size_t>(failure.position)].heading;
        out += ": " + failure.message + ' ' + failure.explanation + '\n';
    }
    for (std::size_t position = 0; position < 2; ++position) {
        if (c.charts[position].ok())
            putLoneChart(out, c, position);
    }
    return out;
}

} // namespace compare
