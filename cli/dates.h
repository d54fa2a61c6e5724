// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calendar as the command line reads it: the two date notations, ranges,
// and the day after a date.

#include "chart/date_text.h"

#include <optional>
#include <string_view>

namespace cli {

// A date argument: one date, or a range FROM..TO (FROM == TO for one date).
struct DateRange {
    chart::CivilDate from;
    chart::CivilDate to;
};

// dd.MM.yyyy or yyyy-MM-dd, a real calendar date in the years 1 to 9999.
std::optional<chart::CivilDate> parseDate(std::string_view text);
// A date or FROM..TO in calendar order.
std::optional<DateRange> parseDateArgument(std::string_view text);

chart::CivilDate nextDay(chart::CivilDate date);

} // namespace cli
