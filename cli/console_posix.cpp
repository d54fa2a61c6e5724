// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

namespace cli {

std::vector<std::string> consoleArguments(int argc, char *argv[])
{
    return {argv, argv + argc};
}

std::filesystem::path programFolder()
{
    std::error_code error;
    // On Linux /proc/self/exe links to the running program; when it cannot be read the folder is
    // empty.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace cli
