// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/date_text.h"
#include "dates.h"
#include "formats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Options {
    Format format = Format::Text;
    chart::DatePattern pattern = chart::DatePattern::dayMonthYear();
    std::vector<DateRange> dates;
    // A people file to chart, in place of dates (people_input.h).
    std::optional<std::string> peopleFile;
    bool help = false;
    // The dates in pairs, each pair's charts compared (text or json).
    bool compare = false;
};

// The arguments after the program's name; on a bad one, std::nullopt and a
// one-line message in *error.
std::optional<Options> parseArguments(const std::vector<std::string_view> &arguments, std::string *error);

} // namespace cli
