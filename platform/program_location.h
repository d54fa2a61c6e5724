// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Where the running program is, in the system's own notation.
namespace platform {

// Separators of a path: "\" and the drive's ":" on Windows, "/" elsewhere.
inline constexpr QStringView kWindowsSeparators = u"\\:";
inline constexpr QStringView kPosixSeparators = u"/";
QStringView pathSeparators();

// The running program's full path as the system reports it.
QString executablePath();

// A path tail written with "\" (as the reference catalogue writes them), in
// the system's notation.
QString systemPathTail(QString tail);

} // namespace platform
