// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <algorithm>

namespace cli {

char *Output::makeRoom(std::size_t room)
{
    if (m_capacity - m_size < room) {
        // Capacity at least doubles, so growth stays amortised; e.g. capacity 100, size 90, room
        // 50 gives max(200, 140) = 200.
        const std::size_t capacity = std::max(2 * m_capacity, m_size + room);
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        // Only the m_size bytes in use are carried over; the rest of the new block stays unset
        // until written.
        if (m_size > 0)
            std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = capacity;
    }
    return m_data.get() + m_size;
}

} // namespace cli
