// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_location.h"
#include "program_paths.h"

#include <QTest>

// Runs programDirectory and applicationTitle over Windows and POSIX paths, choosing the separator
// set per row so both rules run on any host.
class ProgramPathsTest : public QObject {
    Q_OBJECT

private slots:
    void programDirectory_data();
    void programDirectory();
    void applicationTitle_data();
    void applicationTitle();
};

void ProgramPathsTest::programDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("directory");

    // A drive root and a UNC root keep their trailing separator. "C:" with no separator stays
    // "C:". On POSIX a backslash is an ordinary character, not a separator.
    QTest::newRow("drive root") << "C:\\virdana.exe" << true << "C:\\";
    QTest::newRow("folder") << "C:\\Programs\\virdana.exe" << true << "C:\\Programs";
    QTest::newRow("folder with spaces") << "C:\\Program Files\\Вирдана 1.1\\virdana.exe" << true
                                        << "C:\\Program Files\\Вирдана 1.1";
    QTest::newRow("UNC path") << "\\\\server\\share\\virdana.exe" << true << "\\\\server\\share";
    QTest::newRow("UNC root") << "\\\\virdana.exe" << true << "\\\\";
    QTest::newRow("drive without folder") << "C:virdana.exe" << true << "C:";
    QTest::newRow("POSIX root") << "/virdana" << false << "/";
    QTest::newRow("POSIX folder") << "/usr/lib/virdana/virdana" << false << "/usr/lib/virdana";
    QTest::newRow("POSIX folder with spaces") << "/home/u/my apps/virdana" << false << "/home/u/my apps";
    QTest::newRow("backslash is a letter on POSIX") << "/opt/a\\b/virdana" << false << "/opt/a\\b";
}

void ProgramPathsTest::programDirectory()
{
    QFETCH(QString, path);
    QFETCH(bool, windows);
    QFETCH(QString, directory);
    // The row's flag picks the separator constants, so Windows rows run on POSIX hosts too.
    QCOMPARE(::programDirectory(path, windows ? platform::kWindowsSeparators : platform::kPosixSeparators), directory);
}

void ProgramPathsTest::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("title");

    // The title is the file name up to its first dot, with dots in folder names ignored. The first
    // letter is kept as it is and the rest lowercased, so "VIRDANA.EXE" gives "Virdana" and
    // "vIRDANA" gives "virdana".
    QTest::newRow("exe") << "C:\\Programs\\VIRDANA.EXE" << true << "Virdana";
    QTest::newRow("cut at the first dot") << "C:\\a.b\\Vir.Dana.exe" << true << "Vir";
    QTest::newRow("Cyrillic") << "C:\\ВИРДАНА.exe" << true << "Вирдана";
    QTest::newRow("POSIX") << "/usr/lib/virdana/virdana" << false << "virdana";
    QTest::newRow("first letter kept as it is") << "/x/vIRDANA" << false << "virdana";
}

void ProgramPathsTest::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(bool, windows);
    QFETCH(QString, title);
    QCOMPARE(::applicationTitle(path, windows ? platform::kWindowsSeparators : platform::kPosixSeparators), title);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ProgramPathsTest)
#include "tst_program_paths.moc"
