// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/date_text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

enum class Format { Text, Json, Csv };

struct Options {
    Format format = Format::Text;
    chart::DatePattern pattern = chart::DatePattern::dayMonthYear();
    std::vector<DateRange> dates;
    bool help = false;
};

// The arguments after the program's name; on a bad one, std::nullopt and a
// one-line message in *error.
std::optional<Options> parseArguments(const std::vector<std::string_view> &arguments, std::string *error);

// Text being put together for output: room is made before a record is
// written, without clearing it first as a std::string would.
class Output {
public:
    // At least `room` writable characters at the end of the text.
    char *makeRoom(std::size_t room);
    // The text now ends at `end`, within the room made.
    void setEnd(char *end) { m_size = static_cast<std::size_t>(end - m_data.get()); }
    std::string_view text() const { return {m_data.get(), m_size}; }
    void clear() { m_size = 0; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Writes the chart of one date text in the format given.
class Writer {
public:
    explicit Writer(Format format) : m_format(format) {}
    void begin(Output &out) const;
    void write(Output &out, std::string_view dateText) const;

private:
    Format m_format;
};

std::string_view usage();

// The whole tool: returns the exit status.
int run(int argc, char *argv[]);

} // namespace cli
