// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chart {

// The one failure of the calculation: a text that had to be a decimal digit
// and was not. Worded as the platform's strict text-to-integer conversion
// words it: '<text>' is not a valid integer value
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string text);
    const std::string &text() const noexcept { return m_text; }

private:
    std::string m_text;
};

// Bytes taken by the character that starts the text: a whole UTF-8 sequence,
// or a single byte where the text is not well-formed UTF-8.
std::size_t characterLength(std::string_view text) noexcept;

// Strict conversion of a one-character text: "0".."9" give 0..9, anything
// else throws ConversionError naming that text.
int toDigit(std::string_view character);

// Sum of the digits of the text, first to last; 0 for an empty text. Throws
// ConversionError at the first character that is not a decimal digit.
int DigitSum(std::string_view text);

// The non-throwing form: the sum so far and, when a character is not a digit,
// where that character starts (npos when every character is a digit).
struct DigitSumResult {
    int sum = 0;
    std::size_t badAt = std::string_view::npos;
};
DigitSumResult digitSumChecked(std::string_view text) noexcept;

} // namespace chart
