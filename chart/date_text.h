// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(CivilDate, CivilDate) = default;
    friend auto operator<=>(CivilDate, CivilDate) = default;
};

// A short date pattern in the notation of the system's regional settings:
// d and dd the day, M and MM the month, yy and yyyy the year, text in single
// quotes ('' for a quote itself) and any other character that is not a
// letter taken as it stands. Other letters are refused, so that a pattern
// never silently prints something other than what it names.
class DatePattern {
public:
    static std::optional<DatePattern> parse(std::string_view pattern, std::string *error = nullptr);

    // The pattern the program is made for: 05.10.1985.
    static const DatePattern &dayMonthYear();

    std::string format(CivilDate date) const;
    void appendTo(std::string &out, CivilDate date) const;

private:
    enum class Field { Literal, Day, Day2, Month, Month2, Year2, Year4 };
    struct Token {
        Field field;
        std::string text;
    };
    std::vector<Token> m_tokens;
};

} // namespace chart
