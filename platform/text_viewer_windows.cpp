// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_viewer.h"

#include <windows.h>

#include <string>

namespace platform {

bool startTextViewer(const QString &path)
{
    const QString command = QStringLiteral("notepad ") + path;
    if (command.size() > kViewerCommandLimit)
        return false;
    // The system's own Notepad by its full path: a search for "notepad"
    // would take one from the program's folder or the current folder first.
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const QString notepad = QString::fromWCharArray(folder, qsizetype(length)) + QStringLiteral("\\notepad.exe");

    const std::wstring program = notepad.toStdWString();
    std::wstring line = windowsCommandLine({notepad, path}).toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace platform
