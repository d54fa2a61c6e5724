#pragma once

#include <QString>

// Starts the text viewer on a file and returns at once: the command line
// "notepad " + path, the path unquoted. Nothing is shown when the viewer
// cannot be started.
void RunNotepad(const QString &path);

namespace viewer {

// The longest command line that is started; a longer one is not.
inline constexpr qsizetype kCommandBufferSize = 4096;

// Where there is no WinExec: the command line split the way the viewer
// splits it, the word before the first space the program and everything
// after it one argument.
struct CommandLine {
    QString program;
    QString argument;
};
CommandLine split(const QString &commandLine);

// The program's file found on a PATH-style list of folders, or empty. Only
// absolute folders are searched: an empty or relative entry would name the
// current folder, which the program does not choose.
QString findOnPath(const QString &program, const QString &pathList);

} // namespace viewer
