// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --people FILE: the chart of every person in a file of kept people, in the
// file's order, each under the person's name, in any of the formats.

#include "arguments.h"

#include <filesystem>

namespace cli {

// Charts the people of options.peopleFile; the exit status: 0, or 1 when the
// file cannot be read or is refused (said on standard error in one line) or
// the output cannot be written.
int chartPeople(const Options &options, const std::filesystem::path &programFolder);

} // namespace cli
