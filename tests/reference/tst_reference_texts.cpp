// SPDX-License-Identifier: GPL-3.0-or-later
// The reference texts against the calculation. Every number that a text
// states about a worked example is read from the text and worked out again
// with chart::computeChart, and every share in percent is checked against
// the spread of the charts of all dates from 1900 to 2099, so that the texts
// cannot drift from the program. The texts are also kept to lines that
// Notepad shows whole.
#include "chart/chart.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The texts shown by the window, as in the source tree.
QDir dataFolder()
{
    return QDir(QStringLiteral(VIRDANA_SOURCE_DATA_DIR));
}

// One table a text group: each share in percent that its texts state.
QDir sharesFolder()
{
    return QDir(QStringLiteral(VIRDANA_TEXT_SHARES_DIR));
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(u'\r');
}

// A text as the program shows it: the lines of each paragraph joined again,
// so that a phrase and its number are found whichever line each is on. A
// paragraph whose first line starts with four spaces (a table, a grid) keeps
// its lines; paragraphs stay one blank line apart.
QString joinParagraphs(const QString &raw)
{
    QString text;
    bool inParagraph = false;
    bool preformatted = false;
    for (const QString &line : raw.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            inParagraph = false;
            continue;
        }
        if (!inParagraph) {
            if (!text.isEmpty())
                text += QStringLiteral("\n\n");
            preformatted = line.startsWith(QStringLiteral("    "));
            text += preformatted ? line : line.trimmed();
            inParagraph = true;
        } else {
            text += preformatted ? u'\n' + line : u' ' + line.trimmed();
        }
    }
    return text;
}

QString readText(const QString &fileName)
{
    return joinParagraphs(readFile(dataFolder().filePath(fileName)));
}

// The whole document as the build puts it together.
QString wholeDocumentPath()
{
    return QStringLiteral(VIRDANA_WHOLE_DOCUMENT);
}

// Notepad does not wrap long lines by default, so no line of a text may be
// wider than this, in characters.
constexpr qsizetype kLineWidth = 76;

QString dateText(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

chart::Chart chartOf(const QString &date)
{
    return chart::computeChart(date.toStdString());
}

// What the share test needs of one date's chart.
struct DatedChart {
    int year;
    bool ok;
    chart::DigitCounts counts;
    std::array<int, 8> totals;
};

const std::vector<DatedChart> &everyDate()
{
    static const std::vector<DatedChart> charts = [] {
        std::vector<DatedChart> all;
        const QDate last(2099, 12, 31);
        for (QDate date(1900, 1, 1); date <= last; date = date.addDays(1)) {
            const chart::Chart chart = chartOf(dateText(date));
            all.push_back({date.year(), chart.ok(), chart.counts, chart.totals});
        }
        return all;
    }();
    return charts;
}

const std::array<std::pair<QStringView, chart::TotalIndex>, 8> kTotalNames{{
    {u"row1", chart::Row1}, {u"row2", chart::Row2}, {u"row3", chart::Row3},
    {u"column1", chart::Column1}, {u"column2", chart::Column2}, {u"column3", chart::Column3},
    {u"rising", chart::Rising}, {u"falling", chart::Falling},
}};

std::optional<chart::TotalIndex> totalIndex(QStringView name)
{
    for (const auto &[totalName, index] : kTotalNames) {
        if (totalName == name)
            return index;
    }
    return std::nullopt;
}

// "count1" ... "count9": the digit, else 0.
int countedDigit(QStringView quantity)
{
    if (quantity.size() == 6 && quantity.startsWith(u"count") && quantity[5] >= u'1' && quantity[5] <= u'9')
        return quantity[5].digitValue();
    return 0;
}

// One row of a share table: a share in percent that a text states.
struct StatedShare {
    QString table;
    int line = 0;
    QString file;
    QString number; // as written in the text
    QString years;
    QString quantity;
    QString values;
};

std::vector<StatedShare> statedShares()
{
    std::vector<StatedShare> shares;
    const QStringList tables = sharesFolder().entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString &table : tables) {
        QFile file(sharesFolder().filePath(table));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            StatedShare share{table, i + 1, fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
            if (fields.size() != 5)
                share.quantity = QStringLiteral("(not five fields)");
            shares.push_back(share);
        }
    }
    return shares;
}

struct ValueRange {
    int low = 0;
    int high = 0;
    bool contains(int value) const { return value >= low && value <= high; }
};

// "5", "0-2" or "6+".
std::optional<ValueRange> valueRange(const QString &values)
{
    static const QRegularExpression valuesPattern(QStringLiteral("^(\\d+)(?:-(\\d+)|(\\+))?$"));
    const QRegularExpressionMatch match = valuesPattern.match(values);
    if (!match.hasMatch())
        return std::nullopt;
    const int low = match.captured(1).toInt();
    return ValueRange{low, match.hasCaptured(2) ? match.captured(2).toInt() : match.hasCaptured(3) ? INT_MAX : low};
}

// The dates' share in percent for one row, or nothing when the row is
// malformed. A quantity "pair:row2" with values "5+/0-2" is the share of
// pairs of dates, each taken from the years independently, in which one
// date's value is in the first range and the other's in the second.
std::optional<double> workedOutShare(const StatedShare &share)
{
    static const QRegularExpression yearsPattern(QStringLiteral("^(\\d{4})-(\\d{4})$"));
    const QRegularExpressionMatch years = yearsPattern.match(share.years);
    if (!years.hasMatch())
        return std::nullopt;
    const int firstYear = years.captured(1).toInt();
    const int lastYear = years.captured(2).toInt();

    const bool failed = share.quantity == u"failed";
    const bool pair = share.quantity.startsWith(u"pair:");
    const QString quantity = pair ? share.quantity.mid(5) : share.quantity;
    const int digit = countedDigit(quantity);
    const std::optional<chart::TotalIndex> total = totalIndex(quantity);
    std::vector<ValueRange> ranges;
    if (failed) {
        if (share.values != u"-")
            return std::nullopt;
    } else {
        if (!digit && !total)
            return std::nullopt;
        const QStringList parts = share.values.split(u'/');
        if (parts.size() != (pair ? 2 : 1))
            return std::nullopt;
        for (const QString &part : parts) {
            const std::optional<ValueRange> range = valueRange(part);
            if (!range)
                return std::nullopt;
            ranges.push_back(*range);
        }
    }

    int inYears = 0;
    int inFirst = 0;
    int inSecond = 0;
    int inBoth = 0;
    for (const DatedChart &date : everyDate()) {
        if (date.year < firstYear || date.year > lastYear)
            continue;
        if (failed) {
            ++inYears;
            inFirst += !date.ok;
            continue;
        }
        if (!date.ok)
            continue;
        ++inYears;
        const int value = digit ? date.counts[static_cast<std::size_t>(digit - 1)] : date.totals[*total];
        const bool first = ranges.front().contains(value);
        const bool second = ranges.back().contains(value);
        inFirst += first;
        inSecond += second;
        inBoth += first && second;
    }
    if (!inYears)
        return std::nullopt;
    if (!pair)
        return 100.0 * inFirst / inYears;
    // One in the first range and the other in the second, either way round;
    // a pair with both dates in both ranges is counted once.
    const double first = double(inFirst) / inYears;
    const double second = double(inSecond) / inYears;
    const double both = double(inBoth) / inYears;
    return 100.0 * (2 * first * second - both * both);
}

// How far a stated share may be from the calculation: half a unit of its
// last digit, so that it is the share rounded, not a nearby figure.
double roundingTolerance(const QString &number)
{
    const qsizetype comma = number.indexOf(u',');
    const qsizetype decimals = comma < 0 ? 0 : number.size() - comma - 1;
    return 0.5 * std::pow(10.0, -double(decimals)) + 1e-9;
}

// Digits named in a text by their Russian names, in any case or number
// ("троек", "единицы"), as a sorted string of digits.
QString namedDigits(const QString &names)
{
    static const std::array<QStringView, 9> stems{u"единиц", u"дво", u"тро", u"четвёр", u"пятёр",
                                                   u"шестёр", u"семёр", u"восьмёр", u"девят"};
    QString digits;
    for (const QString &word : names.split(QRegularExpression(QStringLiteral("[^а-яё]+")), Qt::SkipEmptyParts)) {
        if (word == u"и")
            continue;
        bool known = false;
        for (std::size_t i = 0; i < stems.size(); ++i) {
            if (word.startsWith(stems[i])) {
                digits += QChar(u'1' + static_cast<char16_t>(i));
                known = true;
            }
        }
        if (!known)
            digits += QStringLiteral("(%1)").arg(word);
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

// Kinds of values that a text states as one string of digits.
bool isConcatenated(const QString &what)
{
    return what == u"digits" || what == u"row";
}

// A stated value in the form that the calculation's value is written in:
// numbers with "−" as a minus; a sum such as "5 + 1 + 1" is the digits it
// adds up, 511.
QString statedValue(const QString &what, const QString &captured)
{
    if (what == u"error" || what == u"firstfailed")
        return captured.trimmed();
    if (what == u"missing" || what == u"absent")
        return namedDigits(captured);
    if (what.startsWith(u"dates:")) // "36 288": the digit groups are one number
        return QString(captured).remove(u' ').remove(QChar(0x00A0));
    static const QRegularExpression number(QStringLiteral("[-−]?\\d+"));
    QStringList numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(captured))
        numbers << match.captured().replace(u'−', u'-');
    const bool digitSum = captured.contains(u'+');
    return numbers.join(digitSum || isConcatenated(what) ? QString() : QStringLiteral(" "));
}

// How often each digit occurs in what the window shows: the counts of a
// chart, or for a failed one the digits of the date and of the row so far.
chart::DigitCounts shownCounts(const chart::Chart &chart)
{
    if (chart.ok())
        return chart.counts;
    chart::DigitCounts counts{};
    for (const char c : chart.digits + chart.row()) {
        if (c >= '1' && c <= '9')
            ++counts[static_cast<std::size_t>(c - '1')];
    }
    return counts;
}

QString firstFailingDate()
{
    const QDate last(2099, 12, 31);
    for (QDate date(1900, 1, 1); date <= last; date = date.addDays(1)) {
        if (!chartOf(dateText(date)).ok())
            return dateText(date);
    }
    return {};
}

// "dates:all:2000-2099", "dates:charted:…", "dates:uncharted:…": how many
// dates of those years there are, have a chart, or have none.
QString datesCounted(const QString &what)
{
    static const QRegularExpression kind(QStringLiteral("^dates:(all|charted|uncharted):(\\d{4})-(\\d{4})$"));
    const QRegularExpressionMatch match = kind.match(what);
    if (!match.hasMatch())
        return QStringLiteral("(unknown kind %1)").arg(what);
    const int firstYear = match.captured(2).toInt();
    const int lastYear = match.captured(3).toInt();
    int counted = 0;
    for (const DatedChart &date : everyDate()) {
        if (date.year < firstYear || date.year > lastYear)
            continue;
        counted += match.captured(1) == u"all" || (match.captured(1) == u"charted") == date.ok;
    }
    return QString::number(counted);
}

// The calculation's value of one kind for a date, written as the text
// should state it.
QString calculatedValue(const QString &what, const QString &stated, const chart::Chart &chart)
{
    const chart::DigitCounts counts = shownCounts(chart);
    auto countOf = [&](int digit) { return int(counts[static_cast<std::size_t>(digit - 1)]); };

    if (what == u"digits")
        return QString::fromStdString(chart.digits);
    if (what == u"row")
        return QString::fromStdString(chart.row());
    if (what == u"first")
        return QString::fromStdString(chart.digits.substr(0, 1));
    if (what == u"working") {
        QStringList values;
        for (int i = 0; i < chart.workingCount; ++i)
            values << QString::number(chart.working[static_cast<std::size_t>(i)]);
        return values.join(u' ');
    }
    if (what.size() == 2 && what[0] == u'w') {
        const int index = what[1].digitValue() - 1;
        if (index < 0 || index >= chart.workingCount)
            return QStringLiteral("(not worked out)");
        return QString::number(chart.working[static_cast<std::size_t>(index)]);
    }
    if (const int digit = countedDigit(what))
        return QString::number(countOf(digit));
    if (what == u"grid") {
        QStringList cells;
        for (const int digit : {1, 4, 7, 2, 5, 8, 3, 6, 9})
            cells << QString::number(countOf(digit));
        return cells.join(u' ');
    }
    if (what == u"missing" || what == u"absent") {
        QString digits;
        for (int digit = 1; digit <= 9; ++digit) {
            // "absent": each digit named is missing; "missing": exactly those.
            const bool named = stated.contains(QChar(u'0' + digit));
            if (!countOf(digit) && (what == u"missing" || named))
                digits += QChar(u'0' + digit);
        }
        return digits;
    }
    if (const std::optional<chart::TotalIndex> total = totalIndex(what))
        return chart.ok() ? QString::number(chart.totals[*total]) : QStringLiteral("(not charted)");
    if (what == u"error")
        return chart.ok() ? QStringLiteral("(charted)") : QString::fromStdString(chart.errorMessage()) + u'.';
    if (what == u"firstfailed")
        return firstFailingDate();
    if (what.startsWith(u"dates:"))
        return datesCounted(what);
    return QStringLiteral("(unknown kind %1)").arg(what);
}

} // namespace

class ReferenceTextsTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void sharesMatchTheCalculation_data();
    void sharesMatchTheCalculation();
    void everyShareIsListed_data();
    void everyShareIsListed();
    void linesFitNotepad_data();
    void linesFitNotepad();
    void paragraphsAreJoined();
};

// Each row: in the text `file`, from the first mention of `date` on, the
// first match of `pattern` captures a value of the kind `what`, which must
// be the calculation's value for that date.
void ReferenceTextsTest::workedExamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("pattern");

    struct Example {
        const char *file;
        const char *date;
        const char *what;
        const char *pattern;
    };
    static const Example examples[] = {
        // The theory's walk through 05.10.1985.
        {"th.txt", "05.10.1985", "digits", R"(Остаётся (\d+))"},
        {"th.txt", "05.10.1985", "digits", R"(сумма цифр даты: ([\d +]+?) =)"},
        {"th.txt", "05.10.1985", "w1", R"(сумма цифр даты: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "w1", R"(сумма цифр первого: ([\d +]+?) =)"},
        {"th.txt", "05.10.1985", "w2", R"(сумма цифр первого: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "first", R"(первая цифра здесь (\d+))"},
        {"th.txt", "05.10.1985", "w1", R"((\d+) − 2 × \d+ =)"},
        {"th.txt", "05.10.1985", "first", R"(\d+ − 2 × (\d+) =)"},
        {"th.txt", "05.10.1985", "w3", R"(\d+ − 2 × \d+ = (−?\d+))"},
        {"th.txt", "05.10.1985", "w3", R"(сумма цифр третьего: ([\d +]+?) =)"},
        {"th.txt", "05.10.1985", "w4", R"(сумма цифр третьего: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "working", R"(Четыре рабочих числа, ([\d, и]+\d))"},
        {"th.txt", "05.10.1985", "row", R"(без пробелов: (\d+))"},
        {"th.txt", "05.10.1985", "digits", R"(В (\d+) и \d+ единица)"},
        {"th.txt", "05.10.1985", "row", R"(В \d+ и (\d+) единица)"},
        {"th.txt", "05.10.1985", "count1", R"(единица встречается (\d+) раз)"},
        {"th.txt", "05.10.1985", "count2", R"(двойка — (\d+) раз)"},
        {"th.txt", "05.10.1985", "count5", R"(пятёрка — (\d+) раз)"},
        {"th.txt", "05.10.1985", "count8", R"(восьмёрка — (\d+) раз)"},
        {"th.txt", "05.10.1985", "count9", R"(девятка — (\d+) раз)"},
        {"th.txt", "05.10.1985", "missing", R"(; ([а-яё, ]+) нет)"},
        {"th.txt", "05.10.1985", "grid", R"(правая таблица такая:\s+(\d+ \d+ \d+\s+\d+ \d+ \d+\s+\d+ \d+ \d+))"},
        {"th.txt", "05.10.1985", "row1", R"(«Строка 1» — первая строка, 1, 4, 7: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "row2", R"(«Строка 2» — вторая строка, 2, 5, 8: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "row3", R"(«Строка 3» — третья строка, 3, 6, 9: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "column1", R"(«Столбец 1» — первый столбец, 1, 2, 3: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "column2", R"(«Столбец 2» — второй столбец, 4, 5, 6: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "column3", R"(«Столбец 3» — третий столбец, 7, 8, 9: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "rising", R"(«Диаг. восх.» — восходящая диагональ, 3, 5, 7: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "falling", R"(«Диаг. спад.» — спадающая диагональ, 1, 5, 9: [\d +]+= (\d+))"},
        {"th.txt", "05.10.1985", "count1", R"(у 05\.10\.1985 единиц (\d+))"},
        // Its second example.
        {"th.txt", "29.12.1999", "digits", R"(цифры даты — (\d+))"},
        {"th.txt", "29.12.1999", "digits", R"(Первое рабочее число — ([\d +]+?) =)"},
        {"th.txt", "29.12.1999", "w1", R"(Первое рабочее число — [\d +]+= (\d+))"},
        {"th.txt", "29.12.1999", "w1", R"(второе — ([\d +]+?) =)"},
        {"th.txt", "29.12.1999", "w2", R"(второе — [\d +]+= (\d+))"},
        {"th.txt", "29.12.1999", "first", R"(Первая цифра даты — (\d+))"},
        {"th.txt", "29.12.1999", "w1", R"(третье число — (\d+) − 2 ×)"},
        {"th.txt", "29.12.1999", "first", R"(третье число — \d+ − 2 × (\d+))"},
        {"th.txt", "29.12.1999", "w3", R"(третье число — \d+ − 2 × \d+ = (−?\d+))"},
        {"th.txt", "29.12.1999", "w3", R"(четвёртое — ([\d +]+?) =)"},
        {"th.txt", "29.12.1999", "w4", R"(четвёртое — [\d +]+= (\d+))"},
        {"th.txt", "29.12.1999", "row", R"(Второй ряд — (\d+))"},
        {"th.txt", "29.12.1999", "count1", R"(Единица встречается (\d+) раз)"},
        {"th.txt", "29.12.1999", "count2", R"(двойка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "count3", R"(тройка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "count4", R"(четвёрка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "count6", R"(шестёрка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "count8", R"(восьмёрка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "count9", R"(девятка — (\d+) раз)"},
        {"th.txt", "29.12.1999", "missing", R"(; ([а-яё, ]+) нет)"},
        {"th.txt", "29.12.1999", "grid", R"(Квадрат по строкам сверху вниз:\s+(\d+ \d+ \d+\s+\d+ \d+ \d+\s+\d+ \d+ \d+))"},
        {"th.txt", "29.12.1999", "row1", R"(«Строка 1» — (\d+))"},
        {"th.txt", "29.12.1999", "row2", R"(«Строка 2» — (\d+))"},
        {"th.txt", "29.12.1999", "row3", R"(«Строка 3» — (\d+))"},
        {"th.txt", "29.12.1999", "column1", R"(«Столбец 1» — (\d+))"},
        {"th.txt", "29.12.1999", "column2", R"(«Столбец 2» — (\d+))"},
        {"th.txt", "29.12.1999", "column3", R"(«Столбец 3» — (\d+))"},
        {"th.txt", "29.12.1999", "rising", R"(«Диаг. восх.» — (\d+))"},
        {"th.txt", "29.12.1999", "falling", R"(«Диаг. спад.» — (\d+))"},
        // Other date formats.
        {"th.txt", "05.10.85", "digits", R"(цифры даты — (\d+))"},
        {"th.txt", "05.10.85", "row", R"(второй ряд — (\d+))"},
        {"th.txt", "05/10/1985", "error", R"(сообщает под ним: «([^»]+)»)"},
        {"th.txt", "09.01.2000", "error", R"(строка с сообщением «([^»]+)»)"},
        // How many dates the shares are taken over.
        {"th.txt", "Доли посчитаны", "dates:all:1900-1999", R"(это все (\d{1,3}(?: \d{3})*) даты 1900–1999)"},
        {"th.txt", "Доли посчитаны", "dates:charted:1900-1999", R"(это все (\d{1,3}(?: \d{3})*) даты 1900–1999)"},
        {"th.txt", "Доли посчитаны", "dates:charted:2000-2099", R"(и (\d{1,3}(?: \d{3})*) из [\d ]+ дат 2000–2099)"},
        {"th.txt", "Доли посчитаны", "dates:all:2000-2099", R"(из (\d{1,3}(?: \d{3})*) дат 2000–2099)"},
        {"y2k.txt", "Как часто", "dates:uncharted:2000-2099", R"(Квадрата нет у (\d+) из)"},
        {"y2k.txt", "Как часто", "dates:all:2000-2099", R"(Квадрата нет у \d+ из (\d{1,3}(?: \d{3})*) дат с 2000 по 2099)"},
        // Dates from 2000 on.
        {"y2k.txt", "09.01.2000", "digits", R"(цифры даты — (\d+))"},
        {"y2k.txt", "09.01.2000", "digits", R"(первое рабочее число ([\d +]+?) =)"},
        {"y2k.txt", "09.01.2000", "w1", R"(первое рабочее число [\d +]+= (\d+))"},
        {"y2k.txt", "09.01.2000", "w1", R"(второе ([\d +]+?) =)"},
        {"y2k.txt", "09.01.2000", "w2", R"(второе [\d +]+= (\d+))"},
        {"y2k.txt", "09.01.2000", "w1", R"(третье (\d+) − 2 ×)"},
        {"y2k.txt", "09.01.2000", "first", R"(третье \d+ − 2 × (\d+))"},
        {"y2k.txt", "09.01.2000", "w3", R"(третье \d+ − 2 × \d+ = (−?\d+))"},
        {"y2k.txt", "09.01.2000", "w3", R"(в записи (−?\d+) стоит знак)"},
        {"y2k.txt", "09.01.2000", "error", R"(строка с сообщением «([^»]+)»)"},
        {"y2k.txt", "09.01.2000", "digits", R"(остаются цифры даты \((\d+)\))"},
        {"y2k.txt", "09.01.2000", "row", R"(начатый второй ряд — ([\d-]+))"},
        {"y2k.txt", "09.01.2000", "working", R"(три первых числа, (\d+, \d+ и −?\d+), записанные подряд)"},
        {"y2k.txt", "09.01.2000", "digits", R"(У 09\.01\.2000 в (\d+) и)"},
        {"y2k.txt", "09.01.2000", "row", R"(У 09\.01\.2000 в \d+ и ([\d-]+))"},
        {"y2k.txt", "09.01.2000", "count1", R"(единица встречается (\d+) раз)"},
        {"y2k.txt", "09.01.2000", "count2", R"(двойка — (\d+) раз)"},
        {"y2k.txt", "09.01.2000", "count3", R"(тройка — (\d+) раз)"},
        {"y2k.txt", "09.01.2000", "count6", R"(шестёрка — (\d+) раз)"},
        {"y2k.txt", "09.01.2000", "count9", R"(девятка — (\d+) раз)"},
        {"y2k.txt", "04.01.2000", "firstfailed", R"((?<=Первая такая дата — )(\d\d\.\d\d\.\d{4}))"},
        {"y2k.txt", "04.01.2000", "digits", R"(цифры даты (\d+))"},
        {"y2k.txt", "04.01.2000", "w1", R"(первое число (\d+))"},
        {"y2k.txt", "04.01.2000", "w1", R"(третье (\d+) − 2 ×)"},
        {"y2k.txt", "04.01.2000", "first", R"(третье \d+ − 2 × (\d+))"},
        {"y2k.txt", "04.01.2000", "w3", R"(третье \d+ − 2 × \d+ = (−?\d+))"},
        {"y2k.txt", "04.01.2000", "row", R"(во втором ряду ([\d-]+))"},
        {"y2k.txt", "03.01.2000", "w3", R"(третье число ровно (\d+))"},
        {"y2k.txt", "03.01.2000", "digits", R"(цифры даты (\d+))"},
        {"y2k.txt", "03.01.2000", "w1", R"(первое число (\d+))"},
        {"y2k.txt", "03.01.2000", "w1", R"((\d+) − 2 × \d+ =)"},
        {"y2k.txt", "03.01.2000", "first", R"(\d+ − 2 × (\d+) =)"},
        {"y2k.txt", "03.01.2000", "w3", R"(\d+ − 2 × \d+ = (−?\d+))"},
        {"y2k.txt", "03.01.2000", "w4", R"(четвёртое тоже (\d+))"},
        {"y2k.txt", "03.01.2000", "row", R"(второй ряд — (\d+))"},
        {"y2k.txt", "22.02.2000", "digits", R"(цифры даты (\d+))"},
        {"y2k.txt", "22.02.2000", "row", R"(второй ряд (\d+))"},
        {"y2k.txt", "22.02.2000", "absent", R"(ни одной ([а-яё]+))"},
        {"y2k.txt", "01.01.2000", "digits", R"(цифры даты (\d+))"},
        {"y2k.txt", "01.01.2000", "row", R"(второй ряд (\d+))"},
        {"y2k.txt", "01.01.2000", "absent", R"(ни одной ([а-яё]+))"},
        // Two charts side by side.
        {"fam.txt", "05.10.1985", "row2", R"(Вторая строка — (\d+) и \d+)"},
        {"fam.txt", "29.12.1999", "row2", R"(Вторая строка — \d+ и (\d+))"},
        {"fam.txt", "05.10.1985", "row3", R"(третья строка — (\d+) и \d+)"},
        {"fam.txt", "29.12.1999", "row3", R"(третья строка — \d+ и (\d+))"},
        {"fam.txt", "05.10.1985", "rising", R"(восходящая диагональ — (\d+) и \d+)"},
        {"fam.txt", "29.12.1999", "rising", R"(восходящая диагональ — \d+ и (\d+))"},
        {"fam.txt", "05.10.1985", "column1", R"(первый столбец — (\d+) и \d+)"},
        {"fam.txt", "29.12.1999", "column1", R"(первый столбец — \d+ и (\d+))"},
    };
    for (const Example &example : examples) {
        const QString pattern = QString::fromUtf8(example.pattern);
        QTest::addRow("%s %s %s %s", example.file, example.date, example.what, example.pattern)
            << QString::fromUtf8(example.file) << QString::fromUtf8(example.date)
            << QString::fromUtf8(example.what) << pattern;
    }
}

void ReferenceTextsTest::workedExamples()
{
    QFETCH(QString, file);
    QFETCH(QString, date);
    QFETCH(QString, what);
    QFETCH(QString, pattern);

    const QString text = readText(file);
    const qsizetype mention = text.indexOf(date);
    QVERIFY2(mention >= 0, qPrintable(file + QStringLiteral(" does not mention ") + date));
    const QRegularExpression expression(pattern);
    QVERIFY2(expression.isValid(), qPrintable(expression.errorString()));
    const QRegularExpressionMatch match = expression.match(text, mention);
    QVERIFY2(match.hasMatch(), qPrintable(file + QStringLiteral(" no longer says, after ") + date + QStringLiteral(": ") + pattern));

    const QString stated = statedValue(what, match.captured(1));
    QCOMPARE(stated, calculatedValue(what, stated, chartOf(date)));
}

void ReferenceTextsTest::sharesMatchTheCalculation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("values");

    const std::vector<StatedShare> shares = statedShares();
    QVERIFY(!shares.empty());
    for (const StatedShare &share : shares) {
        QTest::addRow("%s:%d %s %s", qPrintable(share.table), share.line, qPrintable(share.file), qPrintable(share.number))
            << share.file << share.number << share.years << share.quantity << share.values;
    }
}

void ReferenceTextsTest::sharesMatchTheCalculation()
{
    QFETCH(QString, file);
    QFETCH(QString, number);
    QFETCH(QString, years);
    QFETCH(QString, quantity);
    QFETCH(QString, values);

    QVERIFY2(dataFolder().exists(file), qPrintable(file + QStringLiteral(" is no text")));
    bool isNumber = false;
    const double stated = QString(number).replace(u',', u'.').toDouble(&isNumber);
    QVERIFY2(isNumber, qPrintable(number));
    const std::optional<double> share = workedOutShare({{}, 0, file, number, years, quantity, values});
    QVERIFY2(share, qPrintable(QStringLiteral("cannot read the row: %1 %2 %3").arg(years, quantity, values)));
    QVERIFY2(std::abs(stated - *share) <= roundingTolerance(number),
             qPrintable(QStringLiteral("%1 states %2 %, the calculation gives %3 %").arg(file, number).arg(*share, 0, 'f', 3)));
}

void ReferenceTextsTest::everyShareIsListed_data()
{
    QTest::addColumn<QString>("file");
    const QStringList texts = dataFolder().entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(texts.size() >= 57);
    for (const QString &text : texts)
        QTest::newRow(qPrintable(text)) << text;
}

// Each percentage in a text has its row in a share table, in the order of
// the text, so that no share goes unchecked.
void ReferenceTextsTest::everyShareIsListed()
{
    QFETCH(QString, file);

    static const QRegularExpression percentage(QStringLiteral("(\\d+(?:[.,]\\d+)?)[\\x{00A0} ]?%"));
    QStringList written;
    for (const QRegularExpressionMatch &match : percentage.globalMatch(readText(file)))
        written << match.captured(1);
    QStringList listed;
    for (const StatedShare &share : statedShares()) {
        if (share.file == file)
            listed << share.number;
    }
    QCOMPARE(written, listed);
}

void ReferenceTextsTest::linesFitNotepad_data()
{
    QTest::addColumn<QString>("path");
    const QStringList texts = dataFolder().entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(texts.size() >= 57);
    for (const QString &text : texts)
        QTest::newRow(qPrintable(text)) << dataFolder().filePath(text);
    QTest::newRow("whole document as built") << wholeDocumentPath();
}

// Every line at most kLineWidth characters (not bytes: a Cyrillic letter
// is two bytes in UTF-8 and one character on the screen).
void ReferenceTextsTest::linesFitNotepad()
{
    QFETCH(QString, path);

    const QString text = readFile(path);
    QVERIFY2(!text.isEmpty(), qPrintable(path + QStringLiteral(" cannot be read or is empty")));
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype width = lines[i].toUcs4().size();
        QVERIFY2(width <= kLineWidth, qPrintable(QStringLiteral("line %1 has %2 characters: %3").arg(i + 1).arg(width).arg(lines[i])));
    }
}

// The joining that the number-finding relies on: a wrapped paragraph is one
// line again, a grid keeps its lines, and paragraphs stay apart.
void ReferenceTextsTest::paragraphsAreJoined()
{
    const QString raw = QStringLiteral("Heading\n\nThe first number is\n29, and\n  the second 11.\n\n"
                                       "    6 0 0\n    1 2 1\n\nLast.\n");
    QCOMPARE(joinParagraphs(raw), QStringLiteral("Heading\n\nThe first number is 29, and the second 11.\n\n"
                                                 "    6 0 0\n    1 2 1\n\nLast."));
}

QTEST_GUILESS_MAIN(ReferenceTextsTest)
#include "tst_reference_texts.moc"
