// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_viewer.h"

#include <QTest>

class TextViewerTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineSplit_data();
    void commandLineSplit();
    void windowsCommandLine_data();
    void windowsCommandLine();
    void localFileUrl_data();
    void localFileUrl();
    void overlongCommandIsNotStarted();
};

void TextViewerTest::commandLineSplit_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");

    // Only the first space splits the line. Everything after it, inner and doubled spaces
    // included, is one argument.
    QTest::newRow("plain") << "notepad /a/b.txt" << "notepad" << "/a/b.txt";
    QTest::newRow("spaces stay in the argument") << "notepad /a b/c  d.txt" << "notepad" << "/a b/c  d.txt";
    QTest::newRow("no argument") << "notepad" << "notepad" << "";
    // A trailing space with nothing after it gives an empty argument, the same as no argument.
    QTest::newRow("empty path") << "notepad " << "notepad" << "";
}

void TextViewerTest::commandLineSplit()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    const platform::CommandLine parts = platform::splitCommandLine(commandLine);
    QCOMPARE(parts.program, program);
    QCOMPARE(parts.argument, argument);
}

void TextViewerTest::windowsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");

    const QString notepad = QStringLiteral("C:\\windows\\system32\\notepad.exe");
    // The program path is quoted just like every argument.
    const QString quoted = u'"' + notepad + u'"';
    QTest::newRow("plain") << QStringList{notepad, "C:\\V\\data\\th.txt"} << quoted + " \"C:\\V\\data\\th.txt\"";
    QTest::newRow("spaces and Cyrillic")
        << QStringList{notepad, "C:\\Мои программы\\В 1\\data\\th.txt"}
        << quoted + " \"C:\\Мои программы\\В 1\\data\\th.txt\"";
    // The doubled backslash has no quote after it, so it passes through unchanged.
    QTest::newRow("a root's doubled backslash") << QStringList{notepad, "R:\\\\data\\th.txt"}
                                                << quoted + " \"R:\\\\data\\th.txt\"";
    // Backslashes before a quote, ours or the closing one, are doubled.
    QTest::newRow("trailing backslash") << QStringList{notepad, "C:\\a\\"} << quoted + " \"C:\\a\\\\\"";
    // For a\"b, the backslash before the quote becomes two, and the quote gets its own backslash,
    // giving a\\\"b inside the quotes.
    QTest::newRow("quote") << QStringList{notepad, "a\\\"b"} << quoted + " \"a\\\\\\\"b\"";
    // An empty argument is still written as a pair of quotes, so it stays one argument.
    QTest::newRow("empty") << QStringList{notepad, ""} << quoted + " \"\"";
}

void TextViewerTest::windowsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QCOMPARE(platform::windowsCommandLine(arguments), commandLine);
}

void TextViewerTest::localFileUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");

    QTest::newRow("a folder") << "/opt/Вирдана/data/th.txt" << "file:///opt/Вирдана/data/th.txt";
#ifndef Q_OS_WIN // where "//" starts a network path
    // The program in the root folder: ProgramDir "/" and the tail "/data/…".
    QTest::newRow("the root folder") << "//data/th.txt" << "file:///data/th.txt";
#endif
    // toString keeps the space as it is, not percent-encoded.
    QTest::newRow("spaces") << "/a b/data/th.txt" << "file:///a b/data/th.txt";
}

void TextViewerTest::localFileUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    const QUrl local = platform::localFileUrl(path);
    QVERIFY(local.isLocalFile());
    // An empty host shows that a leading "//" was never read as a machine name.
    QCOMPARE(local.host(), QString());
    QCOMPARE(local.toString(), url);
}

void TextViewerTest::overlongCommandIsNotStarted()
{
    // "notepad " and the path: one character over the limit.
    const QString path(platform::kViewerCommandLimit - 7, u'a');
    QVERIFY(!platform::startTextViewer(path));
}

QTEST_GUILESS_MAIN(TextViewerTest)
#include "tst_text_viewer.moc"
