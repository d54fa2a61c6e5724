// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_readings.h"

#include <QTest>

using reference::ItemIndex;

namespace {

// Looks the item up in the catalogue, maps its tail to a file name through reference::fileName,
// and converts it with an explicit length, because a string_view need not end in a null.
QString fileOf(ItemIndex item)
{
    const std::string_view name = reference::fileName(reference::ReferenceCatalogue[item].tail);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// Runs without widgets. It checks how digit counts, totals and whole charts are mapped to
// catalogue items, the captions of those items, and how a full stop is added to messages.
class ChartReadingsTest : public QObject {
    Q_OBJECT

private slots:
    void digitCounts_data();
    void digitCounts();
    void totals_data();
    void totals();
    void charts_data();
    void charts();
    void captions_data();
    void captions();
    void withFullStop_data();
    void withFullStop();
};

// Each digit has its own ceiling: for ones, a count of 6 and every higher count up to 255 give
// "16.txt"; for twos, 4 and 5 both give "24.txt". A zero count of ones or nines gives a "c" file,
// while a zero count of twos or sixes gives its own zero file.
void ChartReadingsTest::digitCounts_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("file");

    QTest::newRow("no ones: the characteristic") << 1 << 0 << "1c.txt";
    QTest::newRow("one one") << 1 << 1 << "11.txt";
    QTest::newRow("five ones") << 1 << 5 << "15.txt";
    QTest::newRow("six ones: and more") << 1 << 6 << "16.txt";
    QTest::newRow("twelve ones: and more") << 1 << 12 << "16.txt";
    QTest::newRow("most ones a counter holds") << 1 << 255 << "16.txt";
    QTest::newRow("no twos has its own item") << 2 << 0 << "20.txt";
    QTest::newRow("four twos: and more") << 2 << 4 << "24.txt";
    QTest::newRow("five twos") << 2 << 5 << "24.txt";
    QTest::newRow("three threes") << 3 << 3 << "33.txt";
    QTest::newRow("two fours: and more") << 4 << 2 << "42.txt";
    QTest::newRow("three fours") << 4 << 3 << "42.txt";
    QTest::newRow("two fives") << 5 << 2 << "52.txt";
    QTest::newRow("no sixes") << 6 << 0 << "60.txt";
    QTest::newRow("four sevens") << 7 << 4 << "73.txt";
    QTest::newRow("one eight") << 8 << 1 << "81.txt";
    QTest::newRow("no nines: the characteristic") << 9 << 0 << "9c.txt";
    QTest::newRow("one nine") << 9 << 1 << "91.txt";
    QTest::newRow("seven nines") << 9 << 7 << "93.txt";
}

// Compares by file name, so each row holds whatever position the item has in the catalogue.
void ChartReadingsTest::digitCounts()
{
    QFETCH(int, digit);
    QFETCH(int, count);
    QFETCH(QString, file);
    QCOMPARE(fileOf(reference::digitReading(digit, count)), file);
}

// Each total enumerator goes into an int column, and totals() casts it back to chart::TotalIndex.
void ChartReadingsTest::totals_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("component");

    QTest::newRow("column 1") << int(chart::Column1) << "N1231";
    QTest::newRow("column 2") << int(chart::Column2) << "N4561";
    QTest::newRow("column 3") << int(chart::Column3) << "N7891";
    QTest::newRow("row 1") << int(chart::Row1) << "N1471";
    QTest::newRow("row 2") << int(chart::Row2) << "N2581";
    QTest::newRow("row 3") << int(chart::Row3) << "N3691";
    QTest::newRow("falling diagonal") << int(chart::Falling) << "N1591";
    QTest::newRow("rising diagonal") << int(chart::Rising) << "N58";
}

// Checks the entry's component name and not its file. The name is read as Latin-1.
void ChartReadingsTest::totals()
{
    QFETCH(int, total);
    QFETCH(QString, component);
    const std::string_view found = reference::ReferenceCatalogue[reference::totalReading(chart::TotalIndex(total))].component;
    QCOMPARE(QString::fromLatin1(found.data(), static_cast<qsizetype>(found.size())), component);
}

// The expected string lists nine file stems, one for each digit from 1 to 9, and then the eight
// totals in a fixed order. An empty string means chartReadings must return no value.
void ChartReadingsTest::charts_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("files");

    const QString totals = QStringLiteral(" r1 r2 r3 c1 c2 c3 du dd");
    QTest::newRow("05.10.1985, six ones") << "05.10.1985" << "16 21 30 40 52 60 70 81 93" + totals;
    QTest::newRow("22.02.2000, no ones") << "22.02.2000" << "1c 24 30 42 50 60 70 82 9c" + totals;
    QTest::newRow("01.01.2000, no nines") << "01.01.2000" << "12 23 30 42 50 60 70 80 9c" + totals;
    QTest::newRow("11.11.1911, more ones than any item") << "11.11.1911" << "16 20 30 41 51 61 71 80 91" + totals;
    QTest::newRow("09.01.2000 fails") << "09.01.2000" << "";
    // The letter O in place of a zero makes the date text invalid, so the chart fails.
    QTest::newRow("a letter fails at once") << "05.1O.1985" << "";
}

// The emptiness of `files` predicts has_value(). When there is a value, chopped(4) strips ".txt"
// so the stems can be joined with spaces and compared.
void ChartReadingsTest::charts()
{
    QFETCH(QString, date);
    QFETCH(QString, files);
    const auto readings = reference::chartReadings(chart::computeChart(date.toStdString()));
    QCOMPARE(readings.has_value(), !files.isEmpty());
    if (!readings)
        return;
    QStringList actual;
    for (const ItemIndex item : *readings)
        actual << fileOf(item).chopped(4);
    QCOMPARE(actual.join(u' '), files);
}

// A digit's item is captioned with its submenu's name, a colon and the item's own text. This holds
// for the "Характеристика" and "Нет" items too.
void ChartReadingsTest::captions_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");

    QTest::newRow("a digit's item names its sub-menu") << 1 << 6 << "1 - характер: Шесть и более";
    QTest::newRow("its characteristic too") << 9 << 0 << "9 - память/ясновидение: Характеристика";
    QTest::newRow("none of a digit") << 7 << 0 << "7 - везение: Нет";
}

// Alongside each row, the Row1 caption is checked as a fixed string with no submenu prefix.
void ChartReadingsTest::captions()
{
    QFETCH(int, digit);
    QFETCH(int, count);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(reference::readingCaption(reference::digitReading(digit, count))), caption);
    // A row, column or diagonal item says what it is by itself.
    QCOMPARE(QString::fromStdString(reference::readingCaption(reference::totalReading(chart::Row1))),
             QStringLiteral("Первая - 1, 4, 7 - целеустремленность"));
}

// Expected results: a message ending in a letter or a slash gets a dot; one already ending in '.'
// or ',' is left alone; an empty string stays empty.
void ChartReadingsTest::withFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("conversion error") << "'-' is not a valid integer value"
                                      << "'-' is not a valid integer value.";
    QTest::newRow("ends in a full stop") << "Done." << "Done.";
    QTest::newRow("ends in a comma, before the dot") << "a," << "a,";
    QTest::newRow("ends in a slash, after the dot") << "a/" << "a/.";
    QTest::newRow("ends in a letter beyond ASCII") << "знак «ё»" << "знак «ё».";
    QTest::newRow("empty") << "" << "";
}

// toStdString yields UTF-8, so the multi-byte Cyrillic letters and guillemets pass through
// unchanged.
void ChartReadingsTest::withFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(reference::withFullStop(message.toStdString())), shown);
}

QTEST_GUILESS_MAIN(ChartReadingsTest)
#include "tst_chart_readings.moc"
