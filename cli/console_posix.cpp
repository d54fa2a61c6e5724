// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

namespace cli {

std::vector<std::string> consoleArguments(int argc, char *argv[])
{
    return {argv, argv + argc};
}

} // namespace cli
