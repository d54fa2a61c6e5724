// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --format reading: the whole reading of each date, with its reference
// texts, made by the same composer as the program's reading window, so that
// the text is the one its "Копировать" puts on the clipboard.

#include "arguments.h"

#include <filesystem>
#include <vector>

namespace cli {

// Where the texts are looked for: the data folder beside the program, as
// in the build tree and on Windows, then the one of the installed tree.
std::vector<std::filesystem::path> dataFolders(const std::filesystem::path &programFolder);

// Writes the readings to standard output; the exit status: 0, or 1 with a
// message naming a text that cannot be read and its folder.
int writeReadings(const Options &options, const std::filesystem::path &programFolder);

} // namespace cli
