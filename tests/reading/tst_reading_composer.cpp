// SPDX-License-Identifier: GPL-3.0-or-later
// The whole reading of a date: which texts, in which order, under which
// headings; the text files' paragraphs joined as the reader sees them; and
// the same text from virdana-chart.
#include "reading/reading_composer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// VIRDANA_DATA_DIR is a compile-time define naming the folder that holds the reading texts.
QDir dataFolder()
{
    return QDir(QStringLiteral(VIRDANA_DATA_DIR));
}

// Builds the reader that compose takes: it returns a named file's whole contents, or nullopt when
// the file cannot be opened, which is how compose learns a text is missing. The folder is captured
// by value, so the reader does not depend on the caller's variable.
reading::TextReader folderReader(const QDir &folder)
{
    return [folder](std::string_view name) -> std::optional<std::string> {
        QFile file(folder.filePath(QString::fromUtf8(name.data(), qsizetype(name.size()))));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    };
}

// Collects the headings in reading order for the count and order checks.
QStringList headings(const reading::Reading &reading)
{
    QStringList all;
    for (const reading::Section &section : reading.sections)
        all << QString::fromStdString(section.heading);
    return all;
}

// Runs the chart tool, by default the built one, and waits up to 60 seconds. status is the exit
// code after a normal exit and -1 after a crash. Standard error is read only when errors is given.
QByteArray chartTool(const QStringList &arguments, int *status, QByteArray *errors = nullptr,
                     const QString &program = QStringLiteral(VIRDANA_CHART_TOOL))
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(60000);
    *status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.readAllStandardOutput();
}

} // namespace

class ReadingComposerTest : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void paragraphsJoined();
    void missingText();
    void chartToolGivesTheSameText_data();
    void chartToolGivesTheSameText();
    void chartToolNamesAMissingText();
};

void ReadingComposerTest::sections_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("some"); // headings that must be there, in this order

    // 17 sections: the nine digits, then three rows, three columns and two diagonals, 9 + 3 + 3 +
    // 2.
    QTest::newRow("05.10.1985") << "05.10.1985" << 17
        << QStringList{"1 - характер: Шесть и более (6)", "2 - энергия: Одна (1)", "9 - память/ясновидение: Три и более (3)",
                       "Строка 1 - целеустремленность: 6", "Столбец 1 - самооценка: 7", "Восходящая диагональ - плотская: 2",
                       "Спадающая диагональ - духовная: 11"};
    QTest::newRow("no ones") << "22.02.2000" << 17
        << QStringList{"1 - характер: Характеристика (0)", "2 - энергия: Четыре и более (4)"};
    QTest::newRow("no nines") << "01.01.2000" << 17
        << QStringList{"9 - память/ясновидение: Характеристика (0)"};
    QTest::newRow("four nines, above the last item") << "29.12.1999" << 17
        << QStringList{"9 - память/ясновидение: Три и более (4)"};
    // A date with no chart gets a single section.
    QTest::newRow("no chart") << "09.01.2000" << 1 << QStringList{"Даты после Y2K"};
}

void ReadingComposerTest::sections()
{
    QFETCH(QString, date);
    QFETCH(int, count);
    QFETCH(QStringList, some);

    const reading::Reading reading = reading::compose(date.toStdString(), folderReader(dataFolder()));
    const QStringList all = headings(reading);
    QCOMPARE(all.size(), count);
    // Each required heading must come after the previous one. at starts at -1, so the first
    // heading may be anywhere, and a heading not found (index -1) fails.
    qsizetype at = -1;
    for (const QString &heading : some) {
        const qsizetype found = all.indexOf(heading);
        QVERIFY2(found > at, qPrintable(heading + QStringLiteral(" in ") + all.join(QStringLiteral(" | "))));
        at = found;
    }
    // The digits first, 1 to 9, then the rows, columns and diagonals.
    if (count == 17) {
        for (int digit = 1; digit <= 9; ++digit)
            QVERIFY(all[digit - 1].startsWith(QString::number(digit) + QStringLiteral(" - ")));
        // Rows start at index 9, just after the nine digits, and columns start at 12, after the
        // three rows.
        QVERIFY(all[9].startsWith(QStringLiteral("Строка 1 - ")));
        QVERIFY(all[12].startsWith(QStringLiteral("Столбец 1 - ")));
    }
    for (const reading::Section &section : reading.sections) {
        QVERIFY(!section.missing);
        QVERIFY(!section.paragraphs.empty());
    }

    // The plain text opens with "Разбор" and the date, and each heading stands between blank
    // lines.
    const QString text = QString::fromStdString(reading::plainText(reading));
    QVERIFY(text.startsWith(QStringLiteral("Разбор ") + date + QStringLiteral("\n\n")));
    for (const QString &heading : all)
        QVERIFY(text.contains(QStringLiteral("\n\n") + heading + QStringLiteral("\n\n")));
    if (count == 1) {
        // With no chart, the text shows the second row and the conversion error where the square
        // would be.
        QVERIFY(text.contains(QStringLiteral("Второй ряд: 123-6\n")));
        QVERIFY(text.contains(QStringLiteral("\n'-' is not a valid integer value.\nУ этой даты квадрата нет")));
        QVERIFY(!text.contains(QStringLiteral("Квадрат:")));
    } else {
        QVERIFY(text.contains(QStringLiteral("\nКвадрат:\n")));
        // Every charted reading carries the caveat text.
        QVERIFY(text.contains(QString::fromUtf8(reading::caveat().data(), qsizetype(reading::caveat().size()))));
    }
}

void ReadingComposerTest::paragraphsJoined()
{
    // A text as the Windows build ships it (BOM, CRLF), wrapped, with a
    // table set line by line.
    const std::string file = "\xEF\xBB\xBFЗаголовок\r\n\r\nПервая строка\r\nи её продолжение.\r\n\r\n"
                             "    1 4 7\r\n    2 5 8\r\n\r\n\r\nПоследний  \r\nабзац.\r\n";
    // The BOM is dropped and the first paragraph is taken as the heading and left out. Wrapped
    // lines join with one space, indented lines stay a preformatted block with newlines, and runs
    // of blank lines and the trailing double space collapse.
    const std::vector<reading::Paragraph> paragraphs = reading::paragraphs(file);
    QCOMPARE(paragraphs.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(paragraphs[0].text), QStringLiteral("Первая строка и её продолжение."));
    QVERIFY(!paragraphs[0].preformatted);
    QCOMPARE(QString::fromStdString(paragraphs[1].text), QStringLiteral("    1 4 7\n    2 5 8"));
    QVERIFY(paragraphs[1].preformatted);
    QCOMPARE(QString::fromStdString(paragraphs[2].text), QStringLiteral("Последний абзац."));
    // A file with only a heading gives no paragraphs.
    QVERIFY(reading::paragraphs("Только заголовок\n").empty());
}

void ReadingComposerTest::missingText()
{
    const auto read = [](std::string_view name) -> std::optional<std::string> {
        // Only 16.txt is missing; every other name gets a short text.
        if (name == "16.txt")
            return std::nullopt;
        return std::string("Заголовок\n\nТекст.\n");
    };
    const reading::Reading reading = reading::compose("05.10.1985", read);
    // For 05.10.1985 the first section needs 16.txt, so that section is marked missing and
    // firstMissing names it.
    QCOMPARE(reading::firstMissing(reading), std::optional<std::string_view>("16.txt"));
    QVERIFY(reading.sections.front().missing);
    // When every text is found, firstMissing gives nothing.
    QVERIFY(!reading::firstMissing(reading::compose("05.10.1985", [](std::string_view) {
                 return std::optional<std::string>("Заголовок\n\nТекст.\n");
             })));
}

void ReadingComposerTest::chartToolGivesTheSameText_data()
{
    QTest::addColumn<QString>("date");
    // The same dates as sections_data, including the chartless 09.01.2000.
    for (const char *date : {"05.10.1985", "22.02.2000", "01.01.2000", "29.12.1999", "09.01.2000"})
        QTest::newRow(date) << QString::fromLatin1(date);
}

void ReadingComposerTest::chartToolGivesTheSameText()
{
    QFETCH(QString, date);
    int status = -1;
    const QByteArray output = chartTool({QStringLiteral("--format"), QStringLiteral("reading"), date}, &status);
    QCOMPARE(status, 0);
    const std::string expected = reading::plainText(reading::compose(date.toStdString(), folderReader(dataFolder())));
    // The tool's output must match compose over the same data folder byte for byte, after a zero
    // exit code.
    QCOMPARE(output, QByteArray::fromStdString(expected));
}

void ReadingComposerTest::chartToolNamesAMissingText()
{
    // The tool beside a data folder that lacks one text.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A copy of the tool sits beside its own data folder, which is where the error below says it
    // looked.
    const QString tool = dir.filePath(QFileInfo(QStringLiteral(VIRDANA_CHART_TOOL)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(VIRDANA_CHART_TOOL), tool));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    // Every text is copied except 16.txt.
    for (const QString &name : dataFolder().entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        if (name != QStringLiteral("16.txt"))
            QVERIFY(QFile::copy(dataFolder().filePath(name), dir.filePath(QStringLiteral("data/") + name)));
    }
    int status = -1;
    QByteArray errors;
    const QByteArray output =
        chartTool({QStringLiteral("--format"), QStringLiteral("reading"), QStringLiteral("05.10.1985")}, &status, &errors, tool);
    // A missing text gives exit code 1 and no standard output. The error names both the file and
    // the folder in native separators.
    QCOMPARE(status, 1);
    QVERIFY(output.isEmpty());
    const QString folder = QDir::toNativeSeparators(dir.filePath(QStringLiteral("data")));
    QVERIFY2(errors.contains("16.txt") && QString::fromUtf8(errors).contains(folder), errors.constData());
    // A date that needs no such text still reads.
    chartTool({QStringLiteral("--format"), QStringLiteral("reading"), QStringLiteral("22.02.2000")}, &status, nullptr, tool);
    QCOMPARE(status, 0);
}

QTEST_GUILESS_MAIN(ReadingComposerTest)
#include "tst_reading_composer.moc"
