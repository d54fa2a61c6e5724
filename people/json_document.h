// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The strict JSON (RFC 8259) and UTF-8 that the people file is read with:
// checked without building anything, then walked by position, so that a
// file of any shape is read in time proportional to its size, within a
// bounded depth, and only the values wanted are ever copied out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace people::json {

// Deep enough for any people file (three levels) and for fields a later
// version may add; shallow enough that a file of brackets cannot run the
// reader out of stack.
inline constexpr int kMaxDepth = 64;

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0; // 0: not well-formed UTF-8 at this place
};

// The code point at text[i]. Overlong forms, surrogates and code points
// beyond U+10FFFF are not well formed: a reader that let them through could
// be told two different names are one.
CodePoint decodeUtf8(std::string_view text, std::size_t i);
void appendUtf8(std::string &out, char32_t c);
bool isWellFormedUtf8(std::string_view text);

enum class Kind { Object, Array, String, Number, True, False, Null };

// Where a text stops being JSON.
struct SyntaxError {
    enum What { Unexpected, Truncated, TooDeep } what = Unexpected;
    std::size_t at = 0;
};

// Checks JSON values in a text known to be well-formed UTF-8.
class Syntax {
public:
    explicit Syntax(std::string_view text) : m_text(text) {}

    // The end of the value that starts at `at` (after white space), or
    // nothing, with the error in error(). `depth` is the value's own level.
    std::optional<std::size_t> valueEnd(std::size_t at, int depth = 1);
    // The first character after white space from `at`.
    std::size_t skipSpace(std::size_t at) const;
    const SyntaxError &error() const { return m_error; }

private:
    bool fail(SyntaxError::What what = SyntaxError::Unexpected) { return failAt(m_p, what); }
    bool failAt(std::size_t at, SyntaxError::What what = SyntaxError::Unexpected);
    bool atEnd() const { return m_p >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_p]; }
    bool take(char c);
    void space() { m_p = skipSpace(m_p); }
    bool value(int depth);
    bool object(int depth);
    bool array(int depth);
    bool literal(std::string_view word);
    bool digits();
    bool number();
    std::optional<char32_t> hex4();
    bool string();

    std::string_view m_text;
    std::size_t m_p = 0;
    SyntaxError m_error;
};

// The values of a text that Syntax has found to be one JSON value, walked by
// the position at which each starts.
class Document {
public:
    explicit Document(std::string_view text) : m_text(text), m_syntax(text) {}

    Kind kindAt(std::size_t at) const;
    std::size_t endOf(std::size_t at) { return *m_syntax.valueEnd(at); }
    // The text of a number as the file writes it.
    std::string_view numberAt(std::size_t at) { return m_text.substr(at, endOf(at) - at); }
    // A string's value, its escapes undone.
    std::string stringAt(std::size_t at) const;

    // Calls visit(key, valueAt) for each member of the object at `at`, in
    // the file's order, while it returns true.
    template <typename Visit>
    void forEachMember(std::size_t at, Visit visit)
    {
        std::size_t p = m_syntax.skipSpace(at + 1);
        if (m_text[p] == '}')
            return;
        for (;;) {
            const std::size_t keyEnd = endOf(p);
            const std::string key = stringAt(p);
            const std::size_t valueAt = m_syntax.skipSpace(m_syntax.skipSpace(keyEnd) + 1);
            if (!visit(key, valueAt))
                return;
            p = m_syntax.skipSpace(endOf(valueAt));
            if (m_text[p] == '}')
                return;
            p = m_syntax.skipSpace(p + 1);
        }
    }

    // Calls visit(valueAt) for each element of the array at `at`, in order,
    // while it returns true.
    template <typename Visit>
    void forEachElement(std::size_t at, Visit visit)
    {
        std::size_t p = m_syntax.skipSpace(at + 1);
        if (m_text[p] == ']')
            return;
        for (;;) {
            if (!visit(p))
                return;
            p = m_syntax.skipSpace(endOf(p));
            if (m_text[p] == ']')
                return;
            p = m_syntax.skipSpace(p + 1);
        }
    }

private:
    std::string_view m_text;
    Syntax m_syntax;
};

} // namespace people::json
