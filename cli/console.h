// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cli {

// The program's arguments in UTF-8, whatever the system's code page, and its
// standard output and error set to pass bytes through unchanged.
std::vector<std::string> consoleArguments(int argc, char *argv[]);

// The folder the running program is in; empty when the system does not say.
std::filesystem::path programFolder();

} // namespace cli
