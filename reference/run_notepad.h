// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starts the text viewer on a file and returns at once: the command line
// "notepad " + path. Nothing is shown when the viewer cannot be started.
void RunNotepad(const QString &path);
