// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The start of the text viewer, Notepad where there is one.
namespace platform {

// The longest command line ("notepad " + path) that is started.
inline constexpr qsizetype kViewerCommandLimit = 4096;

// Starts the viewer on a file, as the command line "notepad " + path, and
// returns at once without waiting for it; false when nothing was started.
// Never through a shell: the path is one argument, whatever it holds.
//   Windows: the system's own notepad.exe, by its full path in the system
//     folder, with the path quoted in a UTF-16 command line.
//   Elsewhere: a "notepad" found in an absolute folder on PATH, or else the
//     desktop's opener for the local file.
bool startTextViewer(const QString &path);

// The pieces of that, on every system for the tests.

// The command line split the way the viewer splits it: the word before the
// first space the program, everything after it one argument.
struct CommandLine {
    QString program;
    QString argument;
};
CommandLine splitCommandLine(const QString &commandLine);

// The program's file found on a PATH-style list of folders, or empty. Only
// absolute folders are searched: an empty or relative entry would name the
// current folder, which the program does not choose.
QString findOnPath(const QString &program, const QString &pathList, QChar listSeparator);

// The URL that names a path as one local file, whatever its separators.
QUrl localFileUrl(const QString &path);

// A Windows command line that gives the program exactly these arguments.
QString windowsCommandLine(const QStringList &arguments);

} // namespace platform
