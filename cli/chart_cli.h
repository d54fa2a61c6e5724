// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// virdana-chart as a whole. Its pieces: arguments.h (the command line),
// dates.h (the calendar), formats.h and writer.h (the output formats),
// output.h (the text being written out).

#include <filesystem>
#include <string_view>

namespace cli {

std::string_view usage();

// The whole tool: returns the exit status. The reference texts of
// --format reading are looked for in programFolder's data folder, then in
// the installed tree beside it.
int run(int argc, char *argv[], const std::filesystem::path &programFolder = {});

} // namespace cli
