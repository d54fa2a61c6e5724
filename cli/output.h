// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

// Text being put together for output: room is made before a record is
// written, without clearing it first as a std::string would.
class Output {
public:
    // At least `room` writable characters at the end of the text.
    char *makeRoom(std::size_t room);
    // The text now ends at `end`, within the room made.
    void setEnd(char *end) { m_size = static_cast<std::size_t>(end - m_data.get()); }
    std::string_view text() const { return {m_data.get(), m_size}; }
    void clear() { m_size = 0; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// `value` in decimal at `p`, as std::to_chars writes it (at most 11
// characters); returns the end.
inline char *putDecimal(char *p, int value)
{
    // Counts, totals and working values are mostly one or two digits.
    if (value >= 0 && value < 10) {
        *p++ = static_cast<char>('0' + value);
    } else if (value >= 10 && value < 100) {
        *p++ = static_cast<char>('0' + value / 10);
        *p++ = static_cast<char>('0' + value % 10);
    } else {
        p = std::to_chars(p, p + 11, value).ptr;
    }
    return p;
}

// Records are written through a cursor into room made for them in advance:
// far cheaper than appending piece by piece. A writer keeps a cursor of its
// own for each record, which the compiler keeps in registers.
class Cursor {
public:
    Cursor(Output &out, std::size_t room) : m_out(out), m_p(out.makeRoom(room)) {}
    ~Cursor() { m_out.setEnd(m_p); }
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    void put(char c) { *m_p++ = c; }
    template <std::size_t N>
    void put(const char (&literal)[N])
    {
        std::memcpy(m_p, literal, N - 1);
        m_p += N - 1;
    }
    void put(std::string_view text)
    {
        // Most texts here are short: two overlapping words, with no call.
        const std::size_t size = text.size();
        if (size >= 8 && size <= 16) {
            std::memcpy(m_p, text.data(), 8);
            std::memcpy(m_p + size - 8, text.data() + size - 8, 8);
        } else {
            text.copy(m_p, size);
        }
        m_p += size;
    }
    // The first `size` characters of a block copied whole: one fixed-size
    // copy into the room made, which a record's room leaves space for.
    template <std::size_t N>
    void putBlock(const std::array<char, N> &block, std::size_t size)
    {
        std::memcpy(m_p, block.data(), N);
        m_p += size;
    }
    void unput() { --m_p; }
    void putInt(int value) { m_p = putDecimal(m_p, value); }

private:
    Output &m_out;
    char *m_p;
};

} // namespace cli
