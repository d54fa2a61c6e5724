// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_location.h"

#include <windows.h>

#include <vector>

namespace platform {

QStringView pathSeparators()
{
    return kWindowsSeparators;
}

QString executablePath()
{
    // Paths may be longer than MAX_PATH; the buffer grows until it holds it.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), qsizetype(length));
        buffer.resize(buffer.size() * 2);
    }
}

QString systemPathTail(QString tail)
{
    return tail;
}

} // namespace platform
