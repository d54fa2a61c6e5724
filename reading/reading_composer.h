// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole reading of one date: its chart, then every reference text that
// applies to it, each under a heading that says why it applies. Plain C++,
// so that the reading window and virdana-chart put it together alike and
// the tool's text is the window's, byte for byte.

#include "chart/chart.h"
#include "reference/chart_readings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

// A paragraph as the reader sees it: the lines of a text file joined into
// one, or a block set line by line (a small table in a text).
struct Paragraph {
    std::string text;
    bool preformatted = false;
};

struct Section {
    std::string heading;           // "1 - характер: Шесть и более (6)"
    reference::ItemIndex item = 0; // the catalogue item whose text this is
    std::vector<Paragraph> paragraphs;
    bool missing = false;          // the text could not be read
};

struct Reading {
    std::string dateText;
    chart::Chart chart;
    std::vector<Section> sections;
};

// The contents of a text of the data folder by file name ("16.txt"), as it
// stands on disk; none when it cannot be read.
using TextReader = std::function<std::optional<std::string>(std::string_view fileName)>;

// The reading of a date text: for a date with a chart the texts of its
// readings in menu order; for one without, the text on such dates.
Reading compose(std::string_view dateText, const TextReader &read);
// The same for a chart already worked out from dateText.
Reading compose(std::string_view dateText, const chart::Chart &chart, const TextReader &read);

// The paragraphs of a text file: its first line is its title and is left
// out; a byte-order mark and carriage returns are ignored.
std::vector<Paragraph> paragraphs(std::string_view fileText);

// "Разбор 05.10.1985"
std::string title(const Reading &reading);
// One sentence that every reading starts with: what the texts are and are not.
std::string_view caveat();
// The name and value of each total in menu order ("Строка 1", 6).
struct TotalLine {
    std::string_view name;
    int value;
};
std::vector<TotalLine> totalLines(const chart::Chart &chart);

// The whole reading as plain UTF-8 text, one line a paragraph.
std::string plainText(const Reading &reading);

// The file name of the first text that could not be read, if any.
std::optional<std::string_view> firstMissing(const Reading &reading);

} // namespace reading
