// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_text.h"

namespace chart {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void appendNumber(std::string &out, int value, int width)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.push_back('0');
    while (n > 0)
        out.push_back(digits[--n]);
}

} // namespace

std::optional<DatePattern> DatePattern::parse(std::string_view pattern, std::string *error)
{
    auto fail = [error](std::string message) -> std::optional<DatePattern> {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };

    DatePattern result;
    auto literal = [&result](std::string_view text) {
        if (result.m_tokens.empty() || result.m_tokens.back().field != Field::Literal)
            result.m_tokens.push_back({Field::Literal, {}});
        result.m_tokens.back().text.append(text);
    };

    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal("'");
                i += 2;
                continue;
            }
            const std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos)
                return fail("unclosed quote in the date pattern");
            literal(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (!isAsciiLetter(c)) {
            literal(pattern.substr(i, 1));
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        Field field{};
        if (c == 'd' && run <= 2)
            field = run == 1 ? Field::Day : Field::Day2;
        else if (c == 'M' && run <= 2)
            field = run == 1 ? Field::Month : Field::Month2;
        else if (c == 'y' && (run == 2 || run == 4))
            field = run == 2 ? Field::Year2 : Field::Year4;
        else
            return fail("unsupported field \"" + std::string(pattern.substr(i, run)) +
                        "\" in the date pattern (use d, dd, M, MM, yy, yyyy)");
        result.m_tokens.push_back({field, {}});
        i += run;
    }
    return result;
}

const DatePattern &DatePattern::dayMonthYear()
{
    static const DatePattern pattern = *parse("dd.MM.yyyy");
    return pattern;
}

void DatePattern::appendTo(std::string &out, CivilDate date) const
{
    for (const Token &token : m_tokens) {
        switch (token.field) {
        case Field::Literal: out += token.text; break;
        case Field::Day: appendNumber(out, date.day, 1); break;
        case Field::Day2: appendNumber(out, date.day, 2); break;
        case Field::Month: appendNumber(out, date.month, 1); break;
        case Field::Month2: appendNumber(out, date.month, 2); break;
        case Field::Year2: appendNumber(out, date.year % 100, 2); break;
        case Field::Year4: appendNumber(out, date.year, 4); break;
        }
    }
}

std::string DatePattern::format(CivilDate date) const
{
    std::string text;
    appendTo(text, date);
    return text;
}

} // namespace chart
