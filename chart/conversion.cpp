// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include <cstdint>

namespace chart {

// The message quotes the text as given; m_text keeps it unquoted.
ConversionError::ConversionError(std::string text)
    : std::runtime_error("'" + text + "' is not a valid integer value"), m_text(std::move(text))
{
}

// The byte length of the first UTF-8 character by its lead byte: 0 for an empty text, and 1 for
// ASCII, a lead byte outside these ranges, a sequence cut short by the text's end, or a following
// byte that is not a continuation byte.
std::size_t characterLength(std::string_view text) noexcept
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

// Only one ASCII digit converts; an empty text or a multibyte character throws with that text.
int toDigit(std::string_view character)
{
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
        return character[0] - '0';
    throw ConversionError(std::string(character));
}

// Returns the sum up to the first non-digit and that position, or npos when every character is a
// digit; an empty text gives 0 and npos.
DigitSumResult digitSumChecked(std::string_view text) noexcept
{
    // Working values are 32-bit and wrap like the original integers rather
    // than overflow; no date text comes near that length.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return {static_cast<int>(sum), i};
        sum += static_cast<std::uint32_t>(c - '0');
    }
    return {static_cast<int>(sum), std::string_view::npos};
}

// The throwing form: for "12a3" the error text is "a", the whole character at the bad position.
int DigitSum(std::string_view text)
{
    const DigitSumResult result = digitSumChecked(text);
    if (result.badAt != std::string_view::npos)
        throw ConversionError(std::string(text.substr(result.badAt, characterLength(text.substr(result.badAt)))));
    return result.sum;
}

} // namespace chart
