// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A comparison as plain UTF-8 text: what virdana-chart --compare writes and
// the compare window's "Копировать" puts on the clipboard, byte for byte.

#include "comparison.h"

#include <string>

namespace compare {

std::string plainText(const Comparison &comparison);

} // namespace compare
