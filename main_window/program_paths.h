// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The folder part of a file's full path: cut after the last separator, and
// without that separator unless it is a root's (C:\, \\, /).
QString programDirectory(const QString &path, QStringView separators);

// The application's title: the file name without its folder, cut at the
// first ".", every character after the first in lower case.
QString applicationTitle(const QString &executablePath, QStringView separators);

