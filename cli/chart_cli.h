// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// virdana-chart as a whole. Its pieces: arguments.h (the command line),
// dates.h (the calendar), formats.h and writer.h (the output formats),
// output.h (the text being written out).

#include <string_view>

namespace cli {

std::string_view usage();

// The whole tool: returns the exit status.
int run(int argc, char *argv[]);

} // namespace cli
