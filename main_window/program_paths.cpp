// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_paths.h"

namespace {

qsizetype lastSeparator(const QString &path, QStringView separators)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (separators.contains(path[i]))
            return i;
    }
    return -1;
}

} // namespace

QString programDirectory(const QString &path, QStringView separators)
{
    qsizetype end = lastSeparator(path, separators) + 1; // characters kept
    // The last separator goes unless it is the first character or follows
    // another separator, which is what a root looks like.
    const QChar folderSeparator = separators[0];
    if (end > 1 && path[end - 1] == folderSeparator && !separators.contains(path[end - 2]))
        --end;
    return path.left(end);
}

QString applicationTitle(const QString &executablePath, QStringView separators)
{
    QString name = executablePath.mid(lastSeparator(executablePath, separators) + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

