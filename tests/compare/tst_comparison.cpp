// SPDX-License-Identifier: GPL-3.0-or-later
// Two charts compared: the values side by side, the conditions of the text on
// marriage at their edges, the paragraphs the table names held to the text
// itself, and a pair with a date that has no chart.
#include "compare/comparison.h"
#include "reading/reading_composer.h"
#include "reference/chart_readings.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace compare;

// Tests the comparison logic with no widgets, hence QTEST_APPLESS_MAIN at the end.
class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void paragraphsNameTheirTotals();
    void conditions_data();
    void conditions();
    void conditionsExcludeEachOther();
    void workedPair();
    void dateWithNoChart_data();
    void dateWithNoChart();
};

// Each entry of kMarriageTotals must point at a paragraph of fam.txt that contains "(" followed by
// its total's digits, and no other entry's paragraph may contain them.
void ComparisonTest::paragraphsNameTheirTotals()
{
    QFile file(QStringLiteral(VIRDANA_SOURCE_DATA_DIR "/fam.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::vector<reading::Paragraph> paragraphs = reading::paragraphs(file.readAll().toStdString());
    for (const MarriageTotal &entry : kMarriageTotals) {
        // The opening parenthesis is part of the searched text, so only a bracketed digit list
        // counts as naming the total.
        const std::string digits = "(" + totalDigits(entry.total);
        QVERIFY2(entry.paragraph < paragraphs.size(), digits.c_str());
        // Its own paragraph names the total's digits; the others' do not.
        for (const MarriageTotal &other : kMarriageTotals) {
            // names must be true exactly for the entry whose total matches, and false for every
            // other entry's paragraph.
            const bool names = paragraphs[other.paragraph].text.find(digits) != std::string::npos;
            QVERIFY2(names == (other.total == entry.total), (digits + " in paragraph " + std::to_string(other.paragraph)).c_str());
        }
    }
}

void ComparisonTest::conditions_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The rows probe the edges. For row 2, 5 and 5 is both-high, but 5 and 4, 4 and 4, and 5 and 3
    // meet nothing. 5 and 2 meets one-high-one-low.
    QTest::addColumn<QString>("condition"); // its id, or empty for none

    QTest::newRow("row 2: both 5") << int(chart::Row2) << 5 << 5 << "both-high";
    QTest::newRow("row 2: 5 and 4") << int(chart::Row2) << 5 << 4 << "";
    QTest::newRow("row 2: 4 and 4") << int(chart::Row2) << 4 << 4 << "";
    QTest::newRow("row 2: 5 and 2") << int(chart::Row2) << 5 << 2 << "one-high-one-low";
    QTest::newRow("row 2: 0 and 7") << int(chart::Row2) << 0 << 7 << "one-high-one-low";
    QTest::newRow("row 2: 5 and 3") << int(chart::Row2) << 5 << 3 << "";
    QTest::newRow("row 3: 3 and 6") << int(chart::Row3) << 3 << 6 << "far-apart";
    QTest::newRow("row 3: 6 and 4") << int(chart::Row3) << 6 << 4 << "close";
    QTest::newRow("row 3: equal") << int(chart::Row3) << 2 << 2 << "close";
    QTest::newRow("rising: 0 and 3") << int(chart::Rising) << 0 << 3 << "far-apart";
    QTest::newRow("rising: 2 and 1") << int(chart::Rising) << 2 << 1 << "close";
    QTest::newRow("column 1: both 8") << int(chart::Column1) << 8 << 8 << "both-high";
    QTest::newRow("column 1: 8 and 7") << int(chart::Column1) << 8 << 7 << "";
}

void ComparisonTest::conditions()
{
    QFETCH(int, total);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, condition);
    // Two charts are not needed to try a condition: the rule is the table's.
    const auto entry = std::find_if(std::begin(kMarriageTotals), std::end(kMarriageTotals),
                                    [total](const MarriageTotal &e) { return e.total == total; });
    QVERIFY(entry != std::end(kMarriageTotals));
    QStringList met;
    // Every condition of this total that holds is collected, so a second match also fails the
    // comparison below.
    for (const Condition &c : kConditions) {
        if (c.total == total && holds(c, first, second))
            met << QString::fromUtf8(c.id.data(), qsizetype(c.id.size()));
    }
    QCOMPARE(met, condition.isEmpty() ? QStringList() : QStringList(condition));
}

void ComparisonTest::conditionsExcludeEachOther()
{
    // Every pair of values from 0 to 20, 441 pairs for each marriage total, may meet at most one
    // of that total's conditions.
    for (const MarriageTotal &entry : kMarriageTotals) {
        for (int first = 0; first <= 20; ++first) {
            for (int second = 0; second <= 20; ++second) {
                const auto met = std::count_if(std::begin(kConditions), std::end(kConditions), [&](const Condition &c) {
                    return c.total == entry.total && holds(c, first, second);
                });
                QVERIFY2(met <= 1, qPrintable(QStringLiteral("%1 and %2").arg(first).arg(second)));
            }
        }
    }
}

void ComparisonTest::workedPair()
{
    // The text's own example.
    const Comparison c = compareDates("05.10.1985", "29.12.1999");
    QVERIFY(c.compared());
    QCOMPARE(c.dateTexts[1], std::string("29.12.1999"));
    QCOMPARE(c.charts[0].digits, std::string("511985"));
    // Counts 6 1 0 0 2 0 0 1 3 against 4 3 1 1 0 1 0 1 4.
    QCOMPARE(c.counts[0].first, 6);
    QCOMPARE(c.counts[0].second, 4);
    QCOMPARE(c.counts[0].difference(), -2);
    QVERIFY(c.counts[0].differs());
    QVERIFY(!c.counts[6].differs());
    QVERIFY(!c.counts[7].differs());
    QCOMPARE(c.totals[chart::Falling].first, 11);
    QCOMPARE(c.totals[chart::Falling].second, 8);
    // distance is the absolute gap: 11 and 8 gives 3.
    QCOMPARE(c.totals[chart::Falling].distance(), 3);

    // The marriage entries come in kMarriageTotals order: Row2 4/4 meets nothing, Row3 3/6 is
    // far-apart, Rising 2/1 is close and Column1 7/8 meets nothing.
    const std::pair<chart::TotalIndex, std::array<int, 2>> expected[] = {
        {chart::Row2, {4, 4}}, {chart::Row3, {3, 6}}, {chart::Rising, {2, 1}}, {chart::Column1, {7, 8}}};
    const char *conditions[] = {nullptr, "far-apart", "close", nullptr};
    for (std::size_t i = 0; i < kMarriageTotalCount; ++i) {
        const MarriageComparison &m = c.marriage[i];
        QCOMPARE(m.total, expected[i].first);
        QCOMPARE(m.values.first, expected[i].second[0]);
        QCOMPARE(m.values.second, expected[i].second[1]);
        QCOMPARE(m.paragraph, kMarriageTotals[i].paragraph);
        if (conditions[i])
            QCOMPARE(kConditions[m.condition.value()].id, std::string_view(conditions[i]));
        else
            QVERIFY(!m.condition);
    }
    // Row 2 meets no condition, so its text is kNoConditionText.
    QCOMPARE(c.marriage[0].conditionText(), kNoConditionText);
    QCOMPARE(totalName(chart::Rising), std::string_view("Восходящая диагональ"));
}

void ComparisonTest::dateWithNoChart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The positions of the dates with no chart, in position order.
    QTest::addColumn<QList<int>>("failed"); // positions

    QTest::newRow("first") << "09.01.2000" << "05.10.1985" << QList<int>{int(Position::First)};
    QTest::newRow("second") << "05.10.1985" << "04.01.2000" << QList<int>{int(Position::Second)};
    QTest::newRow("both") << "09.01.2000" << "04.01.2000" << QList<int>{int(Position::First), int(Position::Second)};
}

void ComparisonTest::dateWithNoChart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, failed);
    const std::array<std::string, 2> texts{first.toStdString(), second.toStdString()};
    const Comparison c = compareDates(texts[0], texts[1]);
    QVERIFY(!c.compared());
    // There must be one failure for each date with no chart, listed in position order.
    QCOMPARE(int(c.failures.size()), int(failed.size()));
    for (std::size_t i = 0; i < c.failures.size(); ++i) {
        const Failure &f = c.failures[i];
        QCOMPARE(int(f.position), failed[qsizetype(i)]);
        // The message and the explanation must be the ones the single-chart reference gives for
        // that date alone.
        const chart::Chart alone = chart::computeChart(texts[std::size_t(f.position)]);
        QCOMPARE(f.message, reference::failureMessage(alone));
        QCOMPARE(f.explanation, reference::failureExplanation(alone));
    }
    // The other date's chart is there in full.
    for (std::size_t position = 0; position < 2; ++position) {
        const chart::Chart alone = chart::computeChart(texts[position]);
        QCOMPARE(c.charts[position].ok(), alone.ok());
        QCOMPARE(c.charts[position].digits, alone.digits);
        QVERIFY(c.charts[position].counts == alone.counts);
        QVERIFY(c.charts[position].totals == alone.totals);
    }
    QCOMPARE(positionName(Position::Second), std::string_view("вторая"));
}

// No QApplication is created, since nothing here uses widgets.
QTEST_APPLESS_MAIN(ComparisonTest)
#include "tst_comparison.moc"
