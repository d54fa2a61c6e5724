// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_location.h"

#include <QCoreApplication>

namespace platform {

QStringView pathSeparators()
{
    return kPosixSeparators;
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString systemPathTail(QString tail)
{
    // Each backslash becomes a slash, so "data\th.txt" gives "data/th.txt".
    return tail.replace(u'\\', u'/');
}

} // namespace platform
