#include "run_notepad.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#else
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#endif

namespace viewer {

CommandLine split(const QString &commandLine)
{
    const qsizetype space = commandLine.indexOf(u' ');
    if (space < 0)
        return {commandLine, {}};
    return {commandLine.left(space), commandLine.mid(space + 1)};
}

QString findOnPath(const QString &program, const QString &pathList)
{
#ifdef Q_OS_WIN
    const QChar listSeparator = u';';
#else
    const QChar listSeparator = u':';
#endif
    for (const QString &folder : pathList.split(listSeparator, Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(program));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace viewer

void RunNotepad(const QString &path)
{
    const QString command = QStringLiteral("notepad ") + path;
#ifdef Q_OS_WIN
    const QByteArray local = command.toLocal8Bit();
    if (local.size() > viewer::kCommandBufferSize)
        return;
    char buffer[viewer::kCommandBufferSize + 1] = {};
    std::memcpy(buffer, local.constData(), static_cast<std::size_t>(local.size()));
    WinExec(buffer, SW_SHOWNORMAL);
#else
    if (command.toUtf8().size() > viewer::kCommandBufferSize)
        return;
    // Never through a shell: the path is one argument, whatever it holds.
    const viewer::CommandLine parts = viewer::split(command);
    const QString notepad = viewer::findOnPath(parts.program, qEnvironmentVariable("PATH"));
    if (!notepad.isEmpty())
        QProcess::startDetached(notepad, {parts.argument});
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(parts.argument));
#endif
}
