// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_cli.h"
#include "console.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments = cli::consoleArguments(argc, argv);
    // The pointers refer to the strings in `arguments`, which outlives run(), rebuilt as an
    // argv-style array.
    std::vector<char *> pointers;
    for (const std::string &argument : arguments)
        pointers.push_back(const_cast<char *>(argument.c_str()));
    // A closing null, as argv has, not counted in the argc passed on.
    pointers.push_back(nullptr);
    return cli::run(int(arguments.size()), pointers.data(), cli::programFolder());
}
