// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Program-wide texts, set once by the main window's FormCreate and read by
// the About box and the reference items.
extern QString VersionText;
extern QString ProgramDir;
