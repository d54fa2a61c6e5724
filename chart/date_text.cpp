// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_text.h"

#include <cstddef>
#include <cstring>

namespace chart {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The most characters putNumber() writes: an int's digits, or the width.
constexpr std::ptrdiff_t kNumberRoom = 12;

// `value` with leading zeros to `width` digits (at most 4) at `out`;
// returns the end.
char *putNumber(char *out, int value, int width)
{
    // Room for every digit of a non-negative int, which has at most 10.
    char digits[kNumberRoom];
    int n = 0;
    // A do-while, so a value of 0 still writes one digit, "0".
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    // The width is a minimum: 7 with width 2 gives "07", while 123 with width 2 gives "123", not a
    // cut-down form.
    for (int i = n; i < width; ++i)
        *out++ = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// The same for the widths of nearly every date, written straight in.
char *putNumber2(char *out, int value)
{
    // Values outside 0..99 take the general path, which writes all their digits instead of only
    // two.
    if (value < 0 || value >= 100)
        return putNumber(out, value, 2);
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

char *putNumber4(char *out, int value)
{
    if (value < 0 || value >= 10000)
        return putNumber(out, value, 4);
    // Each digit taken straight out: 1985 gives 1, 9, 8, 5.
    out[0] = static_cast<char>('0' + value / 1000);
    out[1] = static_cast<char>('0' + value / 100 % 10);
    out[2] = static_cast<char>('0' + value / 10 % 10);
    out[3] = static_cast<char>('0' + value % 10);
    return out + 4;
}

} // namespace

// The error text is set only on failure and only when a place for it is given; on success *error
// is left as it was.
std::optional<DatePattern> DatePattern::parse(std::string_view pattern, std::string *error)
{
    auto fail = [error](std::string message) -> std::optional<DatePattern> {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };

    DatePattern result;
    // Appends to the last token when that token is already a literal, so neighbouring literal
    // pieces form one token and appendTo copies each run in one step: "dd'.'.MM" gives Day2,
    // Literal "..", Month2.
    auto literal = [&result](std::string_view text) {
        if (result.m_tokens.empty() || result.m_tokens.back().field != Field::Literal)
            result.m_tokens.push_back({Field::Literal, {}});
        result.m_tokens.back().text.append(text);
    };

    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Two quotes together, met outside quoted text, stand for one literal quote.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal("'");
                i += 2;
                continue;
            }
            // The quoted text runs to the next quote and is never empty here, since a quote right
            // after the opening one was taken by the branch above.
            const std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos)
                return fail("unclosed quote in the date pattern");
            literal(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        // Only ASCII letters name fields; every other byte, including each byte of a UTF-8
        // sequence, is copied as literal text one byte at a time.
        if (!isAsciiLetter(c)) {
            literal(pattern.substr(i, 1));
            ++i;
            continue;
        }
        // The run is the whole stretch of one repeated letter, so "ddd" or "yyy" is refused as a
        // whole rather than split into shorter fields.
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
        // A field token carries no text; appendTo reads only its field.
        result.m_tokens.push_back({field, {}});
        i += run;
    }
    return result;
}

const DatePattern &DatePattern::dayMonthYear()
{
    // Built once, on the first call, from a pattern that always parses, so the optional is never
    // empty here.
    static const DatePattern pattern = *parse("dd.MM.yyyy");
    return pattern;
}

void DatePattern::appendTo(std::string &out, CivilDate date) const
{
    // Put together on the stack and appended in one piece: a range of dates
    // formats each of its dates, and appending piece by piece cost more than
    // the pieces themselves.
    char buffer[64];
    char *p = buffer;
    char *const bufferEnd = buffer + sizeof buffer;
    // Appends what the buffer holds to out and starts the buffer over.
    const auto flush = [&] {
        out.append(buffer, static_cast<std::size_t>(p - buffer));
        p = buffer;
    };
    for (const Token &token : m_tokens) {
        if (token.field == Field::Literal) {
            const std::size_t size = token.text.size();
            // A literal that does not fit in what is left is preceded by a flush; one longer than
            // the whole buffer skips the buffer and is appended straight to out.
            if (size > static_cast<std::size_t>(bufferEnd - p)) {
                flush();
                if (size > sizeof buffer) {
                    out += token.text;
                    continue;
                }
            }
            std::memcpy(p, token.text.data(), size);
            p += size;
            continue;
        }
        // kNumberRoom is enough for any number putNumber writes, so a number never needs a check
        // of its own once this room is there.
        if (bufferEnd - p < kNumberRoom)
            flush();
        switch (token.field) {
        case Field::Literal: break;
        case Field::Day: p = putNumber(p, date.day, 1); break;
        case Field::Day2: p = putNumber2(p, date.day); break;
        case Field::Month: p = putNumber(p, date.month, 1); break;
        case Field::Month2: p = putNumber2(p, date.month); break;
        // The two-digit year is the year modulo 100: 1985 gives "85", 2005 gives "05".
        case Field::Year2: p = putNumber2(p, date.year % 100); break;
        case Field::Year4: p = putNumber4(p, date.year); break;
        }
    }
    // The last piece of the buffer is appended here; without it a date's tail would be lost.
    flush();
}

std::string DatePattern::format(CivilDate date) const
{
    // A fresh string filled by appendTo, for a caller that formats a single date.
    std::string text;
    appendTo(text, date);
    return text;
}

} // namespace chart
