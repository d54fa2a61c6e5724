// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation, on the dates whose charts are known by hand.
#include "chart/chart.h"
#include "chart/conversion.h"
#include "chart/date_text.h"

#include <QTest>

using namespace chart;

namespace {

// Writes each value as a number and joins them with the separator; values are taken by copy, so
// only number types fit.
QString joined(const auto &values, const char *separator = " ")
{
    QStringList parts;
    for (const auto value : values)
        parts << QString::number(value);
    return parts.join(QLatin1String(separator));
}

// Gives the eight totals as "rows columns rising/falling", e.g. "6/4/3 7/2/4 2/11" for 05.10.1985.
QString totalsText(const Chart &c)
{
    return QStringLiteral("%1/%2/%3 %4/%5/%6 %7/%8")
        .arg(c.totals[Row1]).arg(c.totals[Row2]).arg(c.totals[Row3])
        .arg(c.totals[Column1]).arg(c.totals[Column2]).arg(c.totals[Column3])
        .arg(c.totals[Rising]).arg(c.totals[Falling]);
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void chart_data();
    void chart();
    void updatesInOrder();
    void updatesStopAtFailure();
    void digitSum_data();
    void digitSum();
    void singleCharacter_data();
    void singleCharacter();
    void datePattern_data();
    void datePattern();
    void badDatePattern_data();
    void badDatePattern();
    void yearRangeHasNoNegativeThirdValueBefore2000();
};

// In the first row, zeros drop from the date to give "511985", which sums to 29; 2 + 9 = 11; 29 −
// 2 × 5 (first digit) = 19; 1 + 9 = 10; the row joins them as "29111910". Counts of digits 1 to 9
// over digits and row give "6 1 0 0 2 0 0 1 3". Rows add counts of 1/4/7, 2/5/8 and 3/6/9 (6/4/3),
// columns 1–3, 4–6, 7–9 (7/2/4), rising 3+5+7 = 2, falling 1+5+9 = 11.
void TestChart::chart_data()
{
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("totals"); // rows, columns, rising/falling
    QTest::addColumn<QString>("error");

    QTest::newRow("05.10.1985") << "05.10.1985" << "511985" << "29111910" << "29 11 19 10"
                                << "6 1 0 0 2 0 0 1 3" << "6/4/3 7/2/4 2/11" << "";
    QTest::newRow("10.10.1990, day 10 to 31") << "10.10.1990" << "11199" << "2131910" << "21 3 19 10"
                                              << "6 1 1 0 0 0 0 0 3" << "6/1/4 8/0/3 1/9" << "";
    QTest::newRow("29.12.1999") << "29.12.1999" << "29121999" << "4263811" << "42 6 38 11"
                                << "4 3 1 1 0 1 0 1 4" << "5/4/6 8/2/5 1/8" << "";
    QTest::newRow("05.01.2002, third value 0") << "05.01.2002" << "5122" << "10100" << "10 1 0 0"
                                               << "3 2 0 0 1 0 0 0 0" << "3/3/0 5/1/0 1/4" << "";
    QTest::newRow("01.01.2000") << "01.01.2000" << "112" << "4422" << "4 4 2 2"
                                << "2 3 0 2 0 0 0 0 0" << "4/3/0 5/2/0 0/2" << "";
    QTest::newRow("03.01.2000, first third value 0") << "03.01.2000" << "312" << "6600" << "6 6 0 0"
                                                     << "1 1 1 0 0 2 0 0 0" << "1/1/3 3/2/0 1/1" << "";
    QTest::newRow("two-digit year drops the century") << "05.10.85" << "5185" << "191099" << "19 10 9 9"
                                                      << "3 0 0 0 2 0 0 1 3" << "3/3/3 3/2/4 2/8" << "";
    // 12 − 2 × 9 = −6: the row is written with the minus, and converting '-' back to a digit
    // fails, so only three working values are kept and counts and totals stay empty.
    QTest::newRow("09.01.2000, negative third value") << "09.01.2000" << "912" << "123-6" << "12 3 -6"
                                                      << "" << "" << "'-' is not a valid integer value";
    QTest::newRow("04.01.2000, the first negative") << "04.01.2000" << "412" << "77-1" << "7 7 -1"
                                                    << "" << "" << "'-' is not a valid integer value";
    QTest::newRow("slash separator") << "05/10/1985" << "5/1/1985" << "" << "" << "" << ""
                                     << "'/' is not a valid integer value";
    QTest::newRow("suffix after a space") << "05.10.1985 г." << "511985 г" << "" << "" << "" << ""
                                          << "' ' is not a valid integer value";
    QTest::newRow("letter suffix") << "05.10.1985г" << "511985г" << "" << "" << "" << ""
                                   << "'г' is not a valid integer value";
    // Every digit is zero, so the digits text is empty; the error then names the empty text.
    QTest::newRow("nothing but dots and zeros") << "00.00.0000" << "" << "00" << "0 0" << "" << ""
                                                << "'' is not a valid integer value";
}

void TestChart::chart()
{
    QFETCH(QString, dateText);
    const Chart c = computeChart(dateText.toStdString());
    QTEST(QString::fromStdString(c.digits), "digits");
    QTEST(QString::fromStdString(c.row()), "row");
    // Only the first workingCount values are valid; a failing date stops with fewer than four.
    QTEST(joined(std::vector<int>(c.working.begin(), c.working.begin() + c.workingCount)), "working");
    QTEST(QString::fromStdString(c.errorMessage()), "error");
    QFETCH(QString, counts);
    // Counts and totals are checked only for a date that succeeded; failing rows leave those
    // columns empty.
    if (c.ok()) {
        QCOMPARE(joined(c.counts), counts);
        QTEST(totalsText(c), "totals");
    }
}

void TestChart::updatesInOrder()
{
    // Order of the screen: the digits, then Label2 grows one working value at a time, the nine
    // cells row by row (counts of 1 to 9), then columns 7/2/4 in Label4 to Label6, rows 6/4/3 in
    // Label9, Label7 and Label11, falling 11 in Label10 and rising 2 in Label8.
    const auto updates = displayUpdates(computeChart("05.10.1985"));
    const std::vector<DisplayUpdate> expected{
        {Output::Label1, {}, "511985"},  {Output::Label2, {}, "29"},       {Output::Label2, {}, "2911"},
        {Output::Label2, {}, "291119"},  {Output::Label2, {}, "29111910"}, {Output::Matr, {0, 0}, "6"},
        {Output::Matr, {0, 1}, "1"},     {Output::Matr, {0, 2}, "0"},      {Output::Matr, {1, 0}, "0"},
        {Output::Matr, {1, 1}, "2"},     {Output::Matr, {1, 2}, "0"},      {Output::Matr, {2, 0}, "0"},
        {Output::Matr, {2, 1}, "1"},     {Output::Matr, {2, 2}, "3"},      {Output::Label4, {}, "7"},
        {Output::Label5, {}, "2"},       {Output::Label6, {}, "4"},        {Output::Label9, {}, "6"},
        {Output::Label7, {}, "4"},       {Output::Label11, {}, "3"},       {Output::Label10, {}, "11"},
        {Output::Label8, {}, "2"},
    };
    QVERIFY(updates == expected);
}

// Updates up to the failing step are kept: for 09.01.2000 Label2 still shows "123-6" before the
// '-' fails, and a slash date stops after the digits.
void TestChart::updatesStopAtFailure()
{
    const std::vector<DisplayUpdate> negative{
        {Output::Label1, {}, "912"}, {Output::Label2, {}, "12"}, {Output::Label2, {}, "123"},
        {Output::Label2, {}, "123-6"}};
    QVERIFY(displayUpdates(computeChart("09.01.2000")) == negative);
    const std::vector<DisplayUpdate> slash{{Output::Label1, {}, "5/1/1985"}};
    QVERIFY(displayUpdates(computeChart("05/10/1985")) == slash);
}

// The empty text sums to 0 and zeros add nothing ("1000" gives 1); any other character throws and
// is quoted whole, even the two-byte "г".
void TestChart::digitSum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("date digits") << "511985" << 29 << "";
    QTest::newRow("zeros") << "1000" << 1 << "";
    QTest::newRow("minus") << "-6" << 0 << "'-' is not a valid integer value";
    QTest::newRow("letter after digits") << "12a3" << 0 << "'a' is not a valid integer value";
    QTest::newRow("cyrillic letter") << "1г" << 0 << "'г' is not a valid integer value";
}

void TestChart::digitSum()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    try {
        QTEST(DigitSum(text.toStdString()), "sum");
        QVERIFY2(error.isEmpty(), "expected a conversion error");
    } catch (const ConversionError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
}

// Only a single character '0' to '9' converts; a sign, space, dot, empty text or two digits all
// throw.
void TestChart::singleCharacter_data()
{
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<int>("value"); // -1: a conversion error
    for (char c = '0'; c <= '9'; ++c)
        QTest::newRow(QByteArray(1, c).constData()) << QByteArray(1, c) << (c - '0');
    QTest::newRow("dot") << QByteArray(".") << -1;
    QTest::newRow("space") << QByteArray(" ") << -1;
    QTest::newRow("plus") << QByteArray("+") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("two digits") << QByteArray("12") << -1;
}

void TestChart::singleCharacter()
{
    QFETCH(QByteArray, character);
    QFETCH(int, value);
    if (value >= 0) {
        QCOMPARE(toDigit(character.toStdString()), value);
        return;
    }
    // The macro only checks the type, so the call is repeated to read the exception's message.
    QVERIFY_THROWS_EXCEPTION(ConversionError, toDigit(character.toStdString()));
    try {
        toDigit(character.toStdString());
    } catch (const ConversionError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), "'" + QString::fromUtf8(character) + "' is not a valid integer value");
    }
}

// Letters follow the Qt style: d/dd, M/MM, yy/yyyy; quoted text is copied, '' gives one quote, a
// year is padded to four digits (99 gives "0099"), and yy of 2000 gives "00".
void TestChart::datePattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("day.month.year") << "dd.MM.yyyy" << 1985 << 10 << 5 << "05.10.1985";
    QTest::newRow("short fields") << "d.M.yy" << 1985 << 10 << 5 << "5.10.85";
    QTest::newRow("slashes") << "dd/MM/yyyy" << 2000 << 1 << 9 << "09/01/2000";
    QTest::newRow("iso") << "yyyy-MM-dd" << 1985 << 10 << 5 << "1985-10-05";
    QTest::newRow("small year padded") << "dd.MM.yyyy" << 99 << 12 << 31 << "31.12.0099";
    QTest::newRow("two-digit year of 2000") << "dd.MM.yy" << 2000 << 1 << 1 << "01.01.00";
    QTest::newRow("quoted text") << "dd.MM.yyyy 'г.'" << 1985 << 10 << 5 << "05.10.1985 г.";
    QTest::newRow("quote itself") << "dd''MM" << 1985 << 10 << 5 << "05'10";
    // A date is put together in a buffer of 64 bytes: texts that overrun it.
    const QString a(70, 'a'), b(60, 'b'), c(60, 'c');
    // The 70 quoted letters alone overrun the 64 bytes; in the next row the two 60-letter texts
    // only overrun it together.
    QTest::newRow("text longer than the buffer") << "'" + a + "' d.M.yyyy" << 1985 << 10 << 5 << a + " 5.10.1985";
    QTest::newRow("texts that fill the buffer") << "dd'" + b + "'MM'" + c + "'yyyy" << 1985 << 10 << 5
                                                << "05" + b + "10" + c + "1985";
}

void TestChart::datePattern()
{
    QFETCH(QString, pattern);
    const auto parsed = DatePattern::parse(pattern.toStdString());
    QVERIFY(parsed);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QTEST(QString::fromStdString(parsed->format({year, month, day})), "text");
}

// Names of days or months, a three-letter year, an unknown letter and an open quote must all be
// refused.
void TestChart::badDatePattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("day name") << "ddd dd.MM.yyyy";
    QTest::newRow("month name") << "dd MMM yyyy";
    QTest::newRow("three-digit year") << "dd.MM.yyy";
    QTest::newRow("unknown letter") << "dd.MM.yyyy h";
    QTest::newRow("unclosed quote") << "dd.MM.yyyy 'г.";
}

void TestChart::badDatePattern()
{
    QFETCH(QString, pattern);
    std::string error;
    // A refused pattern must also give a non-empty error text.
    QVERIFY(!DatePattern::parse(pattern.toStdString(), &error));
    QVERIFY(!error.empty());
}

void TestChart::yearRangeHasNoNegativeThirdValueBefore2000()
{
    // The year's own digits add up to at least 10 before 2000, so no date of
    // the 1900s fails.
    const DatePattern &pattern = DatePattern::dayMonthYear();
    for (int year = 1900; year <= 1999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Days stop at 28 so every month is valid: 100 × 12 × 28 = 33600 dates.
            for (int day = 1; day <= 28; ++day) {
                const std::string text = pattern.format({year, month, day});
                QVERIFY2(computeChart(text).ok(), text.c_str());
            }
        }
    }
    // From 2000 on: the first third value of 0 is 03.01.2000, the first
    // negative one 04.01.2000.
    QCOMPARE(computeChart("02.01.2000").working[2], 1);
    QCOMPARE(computeChart("03.01.2000").working[2], 0);
    QCOMPARE(computeChart("04.01.2000").working[2], -1);
}

// The chart needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestChart)
#include "tst_chart.moc"
