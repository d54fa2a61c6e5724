// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_viewer.h"

#include <QDesktopServices>
#include <QProcess>

namespace platform {

// Refuses paths whose command text runs past kViewerCommandLimit; the limit is checked against the
// UTF-8 length in bytes, so non-ASCII characters in a path reach it sooner.
bool startTextViewer(const QString &path)
{
    const QString command = QStringLiteral("notepad ") + path;
    if (command.toUtf8().size() > kViewerCommandLimit)
        return false;
    const CommandLine parts = splitCommandLine(command);
    // The program is searched for in PATH, split at ':'; an empty result means none was found, and
    // the desktop's handler for the file's URL opens it instead.
    const QString notepad = findOnPath(parts.program, qEnvironmentVariable("PATH"), u':');
    if (!notepad.isEmpty())
        return QProcess::startDetached(notepad, {parts.argument});
    return QDesktopServices::openUrl(localFileUrl(parts.argument));
}

} // namespace platform
