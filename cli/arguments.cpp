// SPDX-License-Identifier: GPL-3.0-or-later
#include "arguments.h"

namespace cli {

namespace {

// An argument as a message names it: in quotes, on one line.
std::string quoted(std::string_view argument)
{
    // Control bytes and DEL become '?', so that an argument never breaks the message onto a second
    // line; bytes from 0x80 up, such as UTF-8, are kept.
    std::string text = "'";
    for (const char c : argument)
        text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    return text + "'";
}

} // namespace

std::optional<Options> parseArguments(const std::vector<std::string_view> &arguments, std::string *error)
{
    Options options;
    bool onlyDates = false;
    std::string_view rangeArgument; // the first, for --compare to name
    // Writes *error with no null check, so callers must always pass a string to receive the
    // message.
    const auto fail = [error](std::string message) -> std::optional<Options> {
        *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // An argument is an option only when it starts with '-', is longer than one character and
        // has no digit second; so "-" and "-5" go on to date parsing, and after "--" every
        // argument is a date.
        if (!onlyDates && argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9')) {
            if (argument == "--") {
                onlyDates = true;
                continue;
            }
            if (argument == "--help" || argument == "-h") {
                options.help = true;
                continue;
            }
            if (argument == "--compare") {
                options.compare = true;
                continue;
            }
            // "--name=value" is split at its first '='; a name outside the three options that take
            // values, "--help=x" among them, is an unknown option.
            std::string_view name = argument;
            std::optional<std::string_view> value;
            if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
                name = argument.substr(0, equals);
                value = argument.substr(equals + 1);
            }
            if (name != "--format" && name != "--pattern" && name != "--people")
                return fail("unknown option " + quoted(argument));
            // Without '=', the next argument is the value whatever it looks like, even one
            // starting with '-'.
            if (!value) {
                if (i + 1 == arguments.size())
                    return fail("option " + quoted(name) + " needs a value");
                value = arguments[++i];
            }
            if (name == "--format") {
                const auto format = formatNamed(*value);
                if (!format)
                    return fail("unknown format " + quoted(*value) + " (" + formatNames() + ")");
                options.format = *format;
            } else if (name == "--people") {
                options.peopleFile = std::string(*value);
            } else {
                std::string why;
                const auto pattern = chart::DatePattern::parse(*value, &why);
                if (!pattern)
                    return fail("bad pattern " + quoted(*value) + ": " + why);
                // A later --format, --pattern or --people replaces an earlier one.
                options.pattern = *pattern;
            }
            continue;
        }
        const auto range = parseDateArgument(argument);
        if (!range)
            return fail("not a date or a range of dates in calendar order: " + quoted(argument)
                        + " (dd.MM.yyyy or yyyy-MM-dd, years 1 to 9999, FROM..TO)");
        // Only the first range with two different ends is kept, for the message below; a FROM..TO
        // whose ends are equal counts as a single date.
        if (range->from != range->to && rangeArgument.empty())
            rangeArgument = argument;
        options.dates.push_back(*range);
    }
    // These checks come after the loop, so the order of the arguments does not change which
    // combinations are refused.
    if (options.peopleFile && options.compare)
        return fail("--compare and --people cannot be given together: a comparison takes its two dates as arguments");
    if (options.peopleFile && !options.dates.empty())
        return fail("dates and --people cannot be given together: a people file has the dates");
    // --help alone is enough, though the two checks above still refuse people files combined with
    // dates or with --compare.
    if (!options.help && options.dates.empty() && !options.peopleFile)
        return fail("no date given (see --help)");
    if (options.compare && !options.help) {
        if (options.format != Format::Text && options.format != Format::Json)
            return fail("option '--compare' writes text or json only");
        if (!rangeArgument.empty())
            return fail("option '--compare' takes single dates, not the range " + quoted(rangeArgument));
        // An odd count leaves the last date without a partner: three dates give one pair and a
        // leftover.
        if (options.dates.size() % 2 != 0)
            return fail("option '--compare' takes the dates in pairs, and the last one has no partner");
    }
    return options;
}

} // namespace cli
