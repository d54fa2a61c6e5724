// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_globals.h"

// FormCreate sets this to "1.1".
QString VersionText;
// FormCreate sets this to the executable's folder, as programDirectory gives it.
QString ProgramDir;
