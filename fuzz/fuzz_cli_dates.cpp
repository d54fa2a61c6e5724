// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the command-line tool's arguments (split at NUL bytes): the
// parser must accept only real dates, in calendar order, that read back the
// same in both notations.
#include "arguments.h"
#include "dates.h"
#include "output.h"
#include "writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkDate(chart::CivilDate date)
{
    check(date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1);
    static const auto dotted = *chart::DatePattern::parse("dd.MM.yyyy");
    static const auto iso = *chart::DatePattern::parse("yyyy-MM-dd");
    check(cli::parseDate(dotted.format(date)) == date);
    check(cli::parseDate(iso.format(date)) == date);
    const chart::CivilDate next = cli::nextDay(date);
    check(date < next);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    if (const auto range = cli::parseDateArgument(input)) {
        checkDate(range->from);
        checkDate(range->to);
        check(!(range->to < range->from));
    }

    std::vector<std::string_view> arguments;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        arguments.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    std::string error;
    if (const auto options = cli::parseArguments(arguments, &error)) {
        // Dates or a people file, never both and never neither.
        check(options->help || !options->dates.empty() != bool(options->peopleFile));
        cli::Output out;
        const cli::Writer writer(options->format);
        writer.begin(out);
        for (const cli::DateRange &range : options->dates) {
            std::string text;
            options->pattern.appendTo(text, range.from);
            writer.write(out, text);
        }
    } else {
        check(!error.empty() && error.find('\n') == std::string::npos);
    }
    return 0;
}
