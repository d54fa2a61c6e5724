// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

// The length of the well-formed UTF-8 sequence at text[i], or 0: overlong
// forms, surrogates and code points beyond U+10FFFF are not well formed.
std::size_t utf8Length(std::string_view text, std::size_t i);

} // namespace cli
