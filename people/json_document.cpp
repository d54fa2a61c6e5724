// SPDX-License-Identifier: GPL-3.0-or-later
#include "people/json_document.h"

namespace people::json {

namespace {

// The value of the four hex digits at text[p].
char32_t hexAt(std::string_view text, std::size_t p)
{
    // Expects four hex digits, which Syntax::string has already checked before a Document reads
    // the string. `c | 0x20` lowers an upper-case letter, so 'E' and 'e' both give 14. For "00E9"
    // the value runs 0, 0, 14, then 14*16+9 = 233.
    char32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = text[p + k];
        value = value * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

} // namespace

CodePoint decodeUtf8(std::string_view text, std::size_t i)
{
    // Expects i < text.size(), because the lead byte is read without a bounds check.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length;
    char32_t value;
    // These bounds apply only to the second byte and are narrowed by the lead byte. E0 needs A0 or
    // more, which rejects overlong three-byte forms. ED needs 9F or less, which rejects
    // surrogates. F0 needs 90 or more, which rejects overlong four-byte forms. F4 needs 8F or
    // less, which rejects values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Stray continuation bytes (80–BF), C0, C1 and F5 and above can never start a well-formed
        // sequence.
        return {};
    }
    // This checks that the whole sequence fits before any continuation byte is read.
    if (text.size() - i < length || byte(i + 1) < low || byte(i + 1) > high)
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return {};
        // Each continuation byte adds six bits. For C3 A9 the value starts at 0x03 and becomes (3
        // << 6) | 0x29 = 0xE9, with length 2.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    return {value, length};
}

// Picks the length from the size of c. For example, 0xE9 gives C3 A9, and 0x1F600 gives F0 9F 98
// 80.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Walks the text one code point at a time and stops at the first place where decodeUtf8 reports
// length 0. Empty text counts as well formed.
bool isWellFormedUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = decodeUtf8(text, i).length;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::optional<std::size_t> Syntax::valueEnd(std::size_t at, int depth)
{
    // Each call restarts from `at`, so one Syntax can check values anywhere in the text.
    // Document::endOf relies on this to find the end of any value. The position returned is just
    // past the value, with no trailing white space skipped.
    m_p = at;
    if (!value(depth))
        return std::nullopt;
    return m_p;
}

std::size_t Syntax::skipSpace(std::size_t at) const
{
    // Only JSON's four white-space characters are skipped. Other Unicode spaces stop the scan and
    // are then reported as unexpected.
    while (at < m_text.size()
           && (m_text[at] == ' ' || m_text[at] == '\t' || m_text[at] == '\n' || m_text[at] == '\r'))
        ++at;
    return at;
}

bool Syntax::failAt(std::size_t at, SyntaxError::What what)
{
    // An error at or past the end is always reported as Truncated, whatever `what` says. So an
    // unclosed bracket or string reads as a file cut short. Returning false lets callers write
    // `return fail()`.
    m_error = {at >= m_text.size() ? SyntaxError::Truncated : what, at};
    return false;
}

bool Syntax::take(char c)
{
    // At the end, peek() gives '\0', so the atEnd test stops take('\0') from matching there. The
    // other `&& !atEnd()` tests follow the same pattern.
    if (peek() != c || atEnd())
        return fail();
    ++m_p;
    return true;
}

bool Syntax::value(int depth)
{
    space();
    switch (peek()) {
    case '{':
    case '[':
        // The top value has depth 1, and each container passes depth + 1 to its members. So 64
        // nested brackets pass, and the 65th fails with TooDeep before any recursion into it.
        if (depth > kMaxDepth)
            return fail(SyntaxError::TooDeep);
        return peek() == '{' ? object(depth) : array(depth);
    case '"':
        return string();
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        // Any other first character is tried as a number. A stray character then fails in digits()
        // as Unexpected at its own position.
        return number();
    }
}

bool Syntax::object(int depth)
{
    ++m_p;
    space();
    // The empty object is handled before the loop. After a comma a quote must follow, so
    // "{\"a\":1,}" fails.
    if (peek() == '}' && !atEnd()) {
        ++m_p;
        return true;
    }
    for (;;) {
        space();
        if (peek() != '"' || atEnd())
            return fail();
        if (!string())
            return false;
        space();
        if (!take(':') || !value(depth + 1))
            return false;
        space();
        if (peek() == ',' && !atEnd()) {
            ++m_p;
            continue;
        }
        return take('}');
    }
}

bool Syntax::array(int depth)
{
    ++m_p;
    space();
    if (peek() == ']' && !atEnd()) {
        ++m_p;
        return true;
    }
    for (;;) {
        // After a comma value() runs again, so "[1,]" fails when number() meets the ']'.
        if (!value(depth + 1))
            return false;
        space();
        if (peek() == ',' && !atEnd()) {
            ++m_p;
            continue;
        }
        return take(']');
    }
}

bool Syntax::literal(std::string_view word)
{
    // The first letter only chose this word, and every letter is still matched. So "tru" at the
    // end of the text is Truncated, and "trap" fails at the 'a'.
    for (const char c : word) {
        if (!take(c))
            return false;
    }
    return true;
}

bool Syntax::digits()
{
    // Requires at least one digit, so "-", "1." and "1e" all fail here.
    if (peek() < '0' || peek() > '9' || atEnd())
        return fail();
    while (!atEnd() && peek() >= '0' && peek() <= '9')
        ++m_p;
    return true;
}

bool Syntax::number()
{
    // "-1.5e+3" passes: sign, integer part, fraction, then an exponent with a sign. "+1" and ".5"
    // fail because neither '+' nor '.' can start the integer part.
    if (peek() == '-' && !atEnd())
        ++m_p;
    if (peek() == '0' && !atEnd())
        ++m_p; // no leading zeros: "01" is not a number
    else if (!digits())
        return false;
    if (peek() == '.' && !atEnd()) {
        ++m_p;
        if (!digits())
            return false;
    }
    if ((peek() == 'e' || peek() == 'E') && !atEnd()) {
        ++m_p;
        if ((peek() == '+' || peek() == '-') && !atEnd())
            ++m_p;
        if (!digits())
            return false;
    }
    return true;
}

// The four hex digits after "\u".
std::optional<char32_t> Syntax::hex4()
{
    // Consumes exactly four digits, one by one. A missing digit at the end of the text gives '\0',
    // so the error becomes Truncated.
    char32_t value = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = peek();
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else {
            fail();
            return std::nullopt;
        }
        value = value * 16 + static_cast<char32_t>(digit);
        ++m_p;
    }
    return value;
}

bool Syntax::string()
{
    ++m_p; // the opening quote
    for (;;) {
        if (atEnd())
            return fail();
        // Bytes are tested one by one. In well-formed UTF-8, every byte of a multi-byte character
        // is 0x80 or above, so such bytes pass as plain characters.
        const auto c = static_cast<unsigned char>(m_text[m_p]);
        if (c == '"') {
            ++m_p;
            return true;
        }
        if (c < 0x20)
            return fail(); // a line break or a tab must be escaped
        if (c != '\\') {
            ++m_p;
            continue;
        }
        // The backslash's position is kept so that surrogate errors point at the start of the
        // escape, not at its last digit.
        const std::size_t escape = m_p++;
        const char kind = peek();
        if (atEnd())
            return fail();
        if (kind != 'u') {
            if (std::string_view("\"\\/bfnrt").find(kind) == std::string_view::npos)
                return fail();
            ++m_p;
            continue;
        }
        ++m_p;
        const auto unit = hex4();
        if (!unit)
            return false;
        if (*unit >= 0xDC00 && *unit <= 0xDFFF)
            return failAt(escape); // the second half of a pair, alone
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            // The first half of a pair: the second must follow at once.
            if (atEnd())
                return fail();
            if (peek() != '\\')
                return failAt(escape);
            ++m_p;
            if (atEnd())
                return fail();
            if (peek() != 'u')
                return failAt(escape);
            ++m_p;
            const auto low = hex4();
            if (!low)
                return false;
            if (*low < 0xDC00 || *low > 0xDFFF)
                return failAt(escape);
        }
    }
}

Kind Document::kindAt(std::size_t at) const
{
    // Only the first character is read, so `at` must be where a checked value starts. Any
    // character not listed counts as a number.
    switch (m_text[at]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
        return Kind::True;
    case 'f':
        return Kind::False;
    case 'n':
        return Kind::Null;
    default:
        return Kind::Number;
    }
}

std::string Document::stringAt(std::size_t at) const
{
    std::string out;
    // Expects `at` to be the opening quote of a string that Syntax accepted. Every scan here stops
    // at the closing quote, so no bounds are checked.
    for (std::size_t p = at + 1;;) {
        const char c = m_text[p];
        if (c == '"')
            return out;
        if (c != '\\') {
            // Copy the run of plain characters at once.
            std::size_t end = p;
            while (m_text[end] != '"' && m_text[end] != '\\')
                ++end;
            out.append(m_text.substr(p, end - p));
            p = end;
            continue;
        }
        const char kind = m_text[p + 1];
        p += 2;
        switch (kind) {
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
            char32_t unit = hexAt(m_text, p);
            p += 4;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (hexAt(m_text, p + 2) - 0xDC00);
                p += 6;
            }
            appendUtf8(out, unit);
            break;
        }
        default: out.push_back(kind); break; // " \ /
        }
    }
}

} // namespace people::json
