// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output.h"

#include <string_view>

namespace cli {

// A text as a JSON string, in quotes, escaped where it must be; bytes that
// are not UTF-8 become U+FFFD. Room for six times the text and the quotes.
void putJsonString(Cursor &out, std::string_view text);

} // namespace cli
