// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_notepad.h"

#include "text_viewer.h"

void RunNotepad(const QString &path)
{
    // What the system offers for this is in the platform layer; a viewer
    // that does not start is not reported.
    (void)platform::startTextViewer(path);
}
