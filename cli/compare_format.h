// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --compare: the dates taken in pairs, each pair's charts compared and
// written as text (what the compare window copies) or as one JSON object a
// line.

#include "arguments.h"

#include <string>

namespace compare {
struct Comparison;
}

namespace cli {

// One comparison as a JSON object on one line, with its newline.
std::string comparisonJson(const compare::Comparison &comparison);

// Writes the comparisons to standard output; the exit status.
int writeComparisons(const Options &options);

} // namespace cli
