// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_composer.h"

#include <algorithm>

namespace reading {

namespace {

using reference::ReferenceCatalogue;

std::string_view fileNameOf(reference::ItemIndex item)
{
    // The text file that holds an item, named from its catalogue entry's tail.
    return reference::fileName(ReferenceCatalogue[item].tail);
}

std::string_view trimRight(std::string_view line)
{
    // Only trailing spaces and tabs go; leading spaces stay, since paragraphs() reads four of them
    // as a preformatted block.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

std::string heading(reference::ItemIndex item, const chart::Chart &chart)
{
    const reference::Meaning &meaning = ReferenceCatalogue[item].meaning;
    // Line items read "name - topic: total"; digit items 1 to 9 add that digit's count, kept at
    // counts[digit - 1], in parentheses; any other item has its bare caption.
    if (meaning.kind == reference::Kind::Line) {
        return std::string(meaning.lineName) + " - " + std::string(meaning.topic) + ": "
            + std::to_string(chart.totals[static_cast<std::size_t>(meaning.line)]);
    }
    if (meaning.digit >= 1 && meaning.digit <= 9) {
        return reference::readingCaption(item) + " ("
            + std::to_string(chart.counts[static_cast<std::size_t>(meaning.digit - 1)]) + ")";
    }
    return std::string(ReferenceCatalogue[item].caption);
}

Section section(reference::ItemIndex item, std::string heading, const TextReader &read)
{
    // An unreadable text still gives its section, with the heading, no paragraphs and missing set,
    // so that firstMissing and the outputs can name it.
    Section result{std::move(heading), item, {}, false};
    if (const std::optional<std::string> text = read(fileNameOf(item)))
        result.paragraphs = paragraphs(*text);
    else
        result.missing = true;
    return result;
}

} // namespace

std::vector<Paragraph> paragraphs(std::string_view text)
{
    // A UTF-8 byte-order mark is skipped.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Paragraph> result;
    Paragraph current;
    bool inParagraph = false;
    bool title = true;
    const auto finish = [&] {
        if (inParagraph)
            result.push_back(std::move(current));
        current = {};
        inParagraph = false;
    };
    while (!text.empty()) {
        // With no newline left, find gives npos and min takes the rest as the last line; removing
        // end + 1, capped at the size, also takes the newline.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimRight(line);
        // The first line is the title and is dropped even when blank.
        if (title) {
            title = false;
            continue;
        }
        // A line of only spaces and tabs is blank after trimming and ends the paragraph; blank
        // lines in a row add nothing, since finish only pushes an open paragraph.
        if (line.empty()) {
            finish();
            continue;
        }
        if (!inParagraph) {
            inParagraph = true;
            // The first line alone decides: four leading spaces make the whole paragraph
            // preformatted.
            current.preformatted = line.starts_with("    ");
            current.text = line;
            continue;
        }
        // Preformatted lines keep their indentation and line breaks; other lines lose their
        // leading spaces and join with one space, e.g. "a" then "  b" gives "a b".
        if (current.preformatted) {
            current.text += '\n';
            current.text += line;
        } else {
            const std::size_t first = line.find_first_not_of(' ');
            current.text += ' ';
            current.text += line.substr(first);
        }
    }
    // Keeps the last paragraph when the text does not end with a blank line.
    finish();
    return result;
}

std::string title(const Reading &reading)
{
    return "Разбор " + reading.dateText;
}

std::string_view caveat()
{
    return "Толкования ниже — традиция, сложившаяся вокруг квадрата Пифагора, а не наука: "
           "ни медицинского, ни психологического заключения они не дают.";
}

std::vector<TotalLine> totalLines(const chart::Chart &chart)
{
    std::vector<TotalLine> lines;
    // Catalogue order gives the totals in menu order; chart.totals is indexed by each entry's
    // line.
    for (const reference::CatalogueEntry &entry : ReferenceCatalogue) {
        if (entry.meaning.kind == reference::Kind::Line)
            lines.push_back({entry.meaning.lineName, chart.totals[static_cast<std::size_t>(entry.meaning.line)]});
    }
    return lines;
}

Reading compose(std::string_view dateText, const TextReader &read)
{
    return compose(dateText, chart::computeChart(dateText), read);
}

Reading compose(std::string_view dateText, const chart::Chart &chart, const TextReader &read)
{
    Reading result{std::string(dateText), chart, {}};
    // When chartReadings gives no list, the reading has one section, the text on dates without a
    // chart.
    if (const std::optional<reference::Readings> readings = reference::chartReadings(chart)) {
        for (const reference::ItemIndex item : *readings)
            result.sections.push_back(section(item, heading(item, chart), read));
    } else {
        const reference::ItemIndex item = reference::textItem(reference::Kind::NoChart);
        result.sections.push_back(section(item, heading(item, chart), read));
    }
    return result;
}

std::optional<std::string_view> firstMissing(const Reading &reading)
{
    // Sections are searched in order, so the earliest missing one is named.
    for (const Section &section : reading.sections) {
        if (section.missing)
            return fileNameOf(section.item);
    }
    return std::nullopt;
}

std::string plainText(const Reading &reading)
{
    const chart::Chart &chart = reading.chart;
    std::string out = title(reading) + "\n\n";
    out += "Цифры даты: " + chart.digits + '\n';
    out += "Второй ряд: " + chart.row() + '\n';
    if (chart.ok()) {
        out += "\nКвадрат:\n\n";
        // Each of the three rows is "   " then a space before each count, e.g. "    1 2 0";
        // digitAt gives the digit placed in the cell, and counts[digit - 1] its count.
        for (int row = 0; row < 3; ++row) {
            out += "   ";
            for (int column = 0; column < 3; ++column) {
                const int digit = chart::digitAt({column, row});
                out += ' ';
                out += std::to_string(chart.counts[static_cast<std::size_t>(digit - 1)]);
            }
            out += '\n';
        }
        out += '\n';
        for (const TotalLine &line : totalLines(chart))
            out += std::string(line.name) + ": " + std::to_string(line.value) + '\n';
        out += '\n';
        out += caveat();
        out += '\n';
    } else {
        // A chart that is not ok gets its failure message and explanation in place of the square,
        // totals and caveat.
        out += '\n' + reference::failureMessage(chart) + '\n' + reference::failureExplanation(chart) + '\n';
    }
    for (const Section &section : reading.sections) {
        out += "\n\n" + section.heading + "\n";
        if (section.missing)
            out += "\n(текст " + std::string(fileNameOf(section.item)) + " не найден)\n";
        for (const Paragraph &paragraph : section.paragraphs)
            out += '\n' + paragraph.text + '\n';
    }
    return out;
}

} // namespace reading
