// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_viewer.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

CommandLine splitCommandLine(const QString &commandLine)
{
    const qsizetype space = commandLine.indexOf(u' ');
    if (space < 0)
        return {commandLine, {}};
    return {commandLine.left(space), commandLine.mid(space + 1)};
}

QString findOnPath(const QString &program, const QString &pathList, QChar listSeparator)
{
    for (const QString &folder : pathList.split(listSeparator, Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(program));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

QUrl localFileUrl(const QString &path)
{
    // "//data/th.txt" (the data folder of a program in the root) would
    // otherwise become file://data/th.txt, a file on a host named "data".
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QString windowsCommandLine(const QStringList &arguments)
{
    // Quoted as the system's own parser reads it back: backslashes are
    // literal unless they come before a quote, where they are doubled.
    QString line;
    for (const QString &argument : arguments) {
        if (!line.isEmpty())
            line += u' ';
        line += u'"';
        qsizetype backslashes = 0;
        for (const QChar c : argument) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            line += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
            backslashes = 0;
            line += c;
        }
        line += QString(backslashes * 2, u'\\');
        line += u'"';
    }
    return line;
}

} // namespace platform
