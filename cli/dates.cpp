// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates.h"

namespace cli {

namespace {

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1..12 for the table lookup; validDate checks it before calling.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits of text[start, start + count) as a number, or -1.
int number(std::string_view text, std::size_t start, std::size_t count)
{
    int value = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        // Any non-digit gives -1, which validDate refuses, since every field must be at least 1.
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<chart::CivilDate> validDate(int year, int month, int day)
{
    // The month is checked before daysInMonth is called, so the table is never read outside its 12
    // entries.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return chart::CivilDate{year, month, day};
}

} // namespace

std::optional<chart::CivilDate> parseDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    // The form is told by where its separators are: "05.10.1985" has dots at 2 and 5, "1985-10-05"
    // dashes at 4 and 7.
    if (text[2] == '.' && text[5] == '.')
        return validDate(number(text, 6, 4), number(text, 3, 2), number(text, 0, 2));
    if (text[4] == '-' && text[7] == '-')
        return validDate(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    return std::nullopt;
}

std::optional<DateRange> parseDateArgument(std::string_view text)
{
    // The text is split at its first ".."; an empty side fails parseDate, as its length is not 10.
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        const auto date = parseDate(text);
        if (!date)
            return std::nullopt;
        return DateRange{*date, *date};
    }
    const auto from = parseDate(text.substr(0, dots));
    const auto to = parseDate(text.substr(dots + 2));
    // A range whose end comes before its start is refused; equal ends are one date.
    if (!from || !to || *to < *from)
        return std::nullopt;
    return DateRange{*from, *to};
}

chart::CivilDate nextDay(chart::CivilDate date)
{
    // The month's length decides the step: 28.02.2023 gives 01.03.2023, and 31.12 rolls over to 1
    // January of the next year.
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

} // namespace cli
