// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_cli.h"

#include "chart/chart.h"
#include "chart_readings.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>

namespace cli {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits of text[start, start + count) as a number, or -1.
int number(std::string_view text, std::size_t start, std::size_t count)
{
    int value = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<chart::CivilDate> validDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return chart::CivilDate{year, month, day};
}

// Records are written through a cursor into room made for them in advance:
// far cheaper than appending piece by piece.
class Cursor {
public:
    Cursor(Output &out, std::size_t room) : m_out(out), m_p(out.makeRoom(room)) {}
    ~Cursor() { m_out.setEnd(m_p); }
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    void put(char c) { *m_p++ = c; }
    template <std::size_t N>
    void put(const char (&literal)[N])
    {
        std::memcpy(m_p, literal, N - 1);
        m_p += N - 1;
    }
    void put(std::string_view text)
    {
        text.copy(m_p, text.size());
        m_p += text.size();
    }
    // The first `size` characters of a block copied whole: one fixed-size
    // copy into the room made, which a record's room leaves space for.
    template <std::size_t N>
    void putBlock(const std::array<char, N> &block, std::size_t size)
    {
        std::memcpy(m_p, block.data(), N);
        m_p += size;
    }
    void unput() { --m_p; }
    void putInt(int value)
    {
        // Counts and totals are mostly one or two digits.
        if (value >= 0 && value < 10) {
            *m_p++ = static_cast<char>('0' + value);
        } else if (value >= 10 && value < 100) {
            *m_p++ = static_cast<char>('0' + value / 10);
            *m_p++ = static_cast<char>('0' + value % 10);
        } else {
            m_p = std::to_chars(m_p, m_p + 12, value).ptr;
        }
    }

private:
    Output &m_out;
    char *m_p;
};

// Room enough for the reference texts of one chart, named either way: no
// chart lists an item twice, and a digit's item comes with its sub-menu.
constexpr std::size_t kReadingsRoom = [] {
    std::size_t room = 64;
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue)
        room += entry.caption.size() + entry.tail.size() + 16;
    return room;
}();

// The captions of the catalogue's items as a reading names them, made once.
const std::string &captionOf(reference::ItemIndex item)
{
    static const auto captions = [] {
        std::array<std::string, std::size(reference::ReferenceCatalogue)> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!reference::ReferenceCatalogue[i].isSubmenu)
                all[i] = reference::readingCaption(i);
        }
        return all;
    }();
    return captions[item];
}

// Each item's file name as a JSON array lists it: in quotes, then a comma.
// The names are plain ASCII, with nothing to escape. Kept in fixed blocks,
// so that a record copies each whole block and moves on by its size.
struct JsonArrayName {
    std::array<char, 16> text{};
    std::size_t size = 0;
};

constexpr auto kJsonArrayNames = [] {
    std::array<JsonArrayName, std::size(reference::ReferenceCatalogue)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = reference::fileName(reference::ReferenceCatalogue[i].tail);
        JsonArrayName &entry = names[i];
        entry.text[entry.size++] = '"';
        for (const char c : name)
            entry.text[entry.size++] = c;
        entry.text[entry.size++] = '"';
        entry.text[entry.size++] = ',';
    }
    return names;
}();

// One date's chart with the texts every format writes of it.
struct Record {
    std::string_view dateText;
    const chart::Chart &chart;
    std::string_view row;
    std::string error;
    std::optional<reference::Readings> readings; // none for a failed chart

    // Room enough for any of the record's strings, escaped, and its numbers.
    std::size_t room() const
    {
        return 6 * (dateText.size() + chart.digits.size() + row.size() + error.size()) + 512 + kReadingsRoom;
    }
};

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD.
void putJsonString(Cursor &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.put('"');
    // Most texts are plain ASCII with nothing to escape: copied whole.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    });
    if (plain) {
        out.put(text);
        out.put('"');
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(static_cast<char>(c));
            ++i;
        } else if (c < 0x20) {
            out.put("\\u00");
            out.put(kHex[c >> 4]);
            out.put(kHex[c & 15]);
            ++i;
        } else if (c < 0x80) {
            out.put(static_cast<char>(c));
            ++i;
        } else if (const std::size_t length = utf8Length(text, i); length > 0) {
            out.put(text.substr(i, length));
            i += length;
        } else {
            out.put("\\ufffd");
            ++i;
        }
    }
    out.put('"');
}

void putCsvField(Cursor &out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.put(text);
        return;
    }
    out.put('"');
    for (const char c : text) {
        if (c == '"')
            out.put('"');
        out.put(c);
    }
    out.put('"');
}

template <typename Values>
void putJsonArray(Cursor &out, std::string_view key, const Values &values)
{
    out.put(key);
    out.put('[');
    bool first = true;
    for (const int value : values) {
        if (!first)
            out.put(',');
        first = false;
        out.putInt(value);
    }
    out.put(']');
}

std::array<int, 3> rows(const chart::Chart &c) { return {c.totals[chart::Row1], c.totals[chart::Row2], c.totals[chart::Row3]}; }
std::array<int, 3> columns(const chart::Chart &c)
{
    return {c.totals[chart::Column1], c.totals[chart::Column2], c.totals[chart::Column3]};
}

void writeJson(Output &text, const Record &record)
{
    // A cursor of the writer's own, which the compiler keeps in registers.
    Cursor out(text, record.room());
    const chart::Chart &c = record.chart;
    const std::string_view dateText = record.dateText;
    const std::string_view row = record.row;
    const std::string_view error = record.error;
    out.put("{\"date\":");
    putJsonString(out, dateText);
    out.put(",\"digits\":");
    putJsonString(out, c.digits);
    if (c.workingCount > 0) {
        out.put(",\"row\":");
        putJsonString(out, row);
    }
    if (!c.ok()) {
        out.put(",\"error\":");
        putJsonString(out, error);
        out.put("}\n");
        return;
    }
    putJsonArray(out, ",\"working\":", c.working);
    putJsonArray(out, ",\"counts\":", c.counts);
    putJsonArray(out, ",\"rows\":", rows(c));
    putJsonArray(out, ",\"columns\":", columns(c));
    out.put(",\"rising\":");
    out.putInt(c.totals[chart::Rising]);
    out.put(",\"falling\":");
    out.putInt(c.totals[chart::Falling]);
    out.put(",\"texts\":[");
    for (const reference::ItemIndex item : *record.readings)
        out.putBlock(kJsonArrayNames[item].text, kJsonArrayNames[item].size);
    out.unput(); // the last comma
    out.put("]}\n");
}

constexpr std::string_view kCsvHeader =
    "date,digits,row,w1,w2,w3,w4,count1,count2,count3,count4,count5,count6,count7,count8,count9,"
    "row1,row2,row3,column1,column2,column3,rising,falling,error\r\n";

void writeCsv(Output &text, const Record &record)
{
    // A cursor of the writer's own, which the compiler keeps in registers.
    Cursor out(text, record.room());
    const chart::Chart &c = record.chart;
    const std::string_view dateText = record.dateText;
    const std::string_view row = record.row;
    const std::string_view error = record.error;
    putCsvField(out, dateText);
    out.put(',');
    putCsvField(out, c.digits);
    out.put(',');
    if (c.workingCount > 0)
        putCsvField(out, row);
    const auto numbers = [&](const auto &values) {
        for (const int value : values) {
            out.put(',');
            if (c.ok())
                out.putInt(value);
        }
    };
    numbers(c.working);
    numbers(c.counts);
    numbers(rows(c));
    numbers(columns(c));
    numbers(std::array<int, 2>{c.totals[chart::Rising], c.totals[chart::Falling]});
    out.put(',');
    putCsvField(out, error);
    out.put("\r\n");
}

void writeText(Output &text, const Record &record)
{
    // A cursor of the writer's own, which the compiler keeps in registers.
    Cursor out(text, record.room());
    const chart::Chart &c = record.chart;
    const std::string_view dateText = record.dateText;
    const std::string_view row = record.row;
    const std::string_view error = record.error;
    out.put(dateText);
    out.put('\n');
    out.put("Цифры даты: ");
    out.put(c.digits);
    out.put('\n');
    out.put("Второй ряд: ");
    out.put(c.workingCount > 0 ? row : std::string_view("???"));
    out.put('\n');
    if (!c.ok()) {
        out.put("Ошибка: ");
        out.put(error);
        out.put(".\n\n");
        return;
    }
    // The square as the window shows it: 1 4 7 / 2 5 8 / 3 6 9.
    for (int r = 0; r < 3; ++r) {
        out.put("   ");
        for (int column = 0; column < 3; ++column) {
            out.put(' ');
            const int count = c.counts[static_cast<std::size_t>(column * 3 + r)];
            if (count < 10)
                out.put(' ');
            out.putInt(count);
        }
        out.put('\n');
    }
    static constexpr std::pair<std::string_view, chart::TotalIndex> kCaptions[] = {
        {"Строка 1:    ", chart::Row1},    {"Строка 2:    ", chart::Row2},    {"Строка 3:    ", chart::Row3},
        {"Столбец 1:   ", chart::Column1}, {"Столбец 2:   ", chart::Column2}, {"Столбец 3:   ", chart::Column3},
        {"Диаг. восх.: ", chart::Rising},  {"Диаг. спад.: ", chart::Falling},
    };
    for (const auto &[caption, total] : kCaptions) {
        out.put(caption);
        out.putInt(c.totals[total]);
        out.put('\n');
    }
    out.put("Тексты:\n");
    for (const reference::ItemIndex item : *record.readings) {
        out.put("  ");
        out.put(captionOf(item));
        out.put('\n');
    }
    out.put('\n');
}

// An argument as a message names it: in quotes, on one line.
std::string quoted(std::string_view argument)
{
    std::string text = "'";
    for (const char c : argument)
        text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    return text + "'";
}

} // namespace

std::optional<chart::CivilDate> parseDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    if (text[2] == '.' && text[5] == '.')
        return validDate(number(text, 6, 4), number(text, 3, 2), number(text, 0, 2));
    if (text[4] == '-' && text[7] == '-')
        return validDate(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    return std::nullopt;
}

std::optional<DateRange> parseDateArgument(std::string_view text)
{
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        const auto date = parseDate(text);
        if (!date)
            return std::nullopt;
        return DateRange{*date, *date};
    }
    const auto from = parseDate(text.substr(0, dots));
    const auto to = parseDate(text.substr(dots + 2));
    if (!from || !to || *to < *from)
        return std::nullopt;
    return DateRange{*from, *to};
}

chart::CivilDate nextDay(chart::CivilDate date)
{
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

std::optional<Options> parseArguments(const std::vector<std::string_view> &arguments, std::string *error)
{
    Options options;
    bool onlyDates = false;
    const auto fail = [error](std::string message) -> std::optional<Options> {
        *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (!onlyDates && argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9')) {
            if (argument == "--") {
                onlyDates = true;
                continue;
            }
            if (argument == "--help" || argument == "-h") {
                options.help = true;
                continue;
            }
            std::string_view name = argument;
            std::optional<std::string_view> value;
            if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
                name = argument.substr(0, equals);
                value = argument.substr(equals + 1);
            }
            if (name != "--format" && name != "--pattern")
                return fail("unknown option " + quoted(argument));
            if (!value) {
                if (i + 1 == arguments.size())
                    return fail("option " + quoted(name) + " needs a value");
                value = arguments[++i];
            }
            if (name == "--format") {
                if (*value == "text")
                    options.format = Format::Text;
                else if (*value == "json")
                    options.format = Format::Json;
                else if (*value == "csv")
                    options.format = Format::Csv;
                else
                    return fail("unknown format " + quoted(*value) + " (text, json or csv)");
            } else {
                std::string why;
                const auto pattern = chart::DatePattern::parse(*value, &why);
                if (!pattern)
                    return fail("bad pattern " + quoted(*value) + ": " + why);
                options.pattern = *pattern;
            }
            continue;
        }
        const auto range = parseDateArgument(argument);
        if (!range)
            return fail("not a date or a range of dates in calendar order: " + quoted(argument)
                        + " (dd.MM.yyyy or yyyy-MM-dd, years 1 to 9999, FROM..TO)");
        options.dates.push_back(*range);
    }
    if (!options.help && options.dates.empty())
        return fail("no date given (see --help)");
    return options;
}

char *Output::makeRoom(std::size_t room)
{
    if (m_capacity - m_size < room) {
        const std::size_t capacity = std::max(2 * m_capacity, m_size + room);
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (m_size > 0)
            std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = capacity;
    }
    return m_data.get() + m_size;
}

void Writer::begin(Output &out) const
{
    if (m_format == Format::Csv) {
        Cursor cursor(out, kCsvHeader.size());
        cursor.put(kCsvHeader);
    }
}

void Writer::write(Output &out, std::string_view dateText) const
{
    const chart::Chart c = chart::computeChart(dateText);
    chart::Chart::RowBuffer rowBuffer;
    const Record record{dateText, c, c.row(rowBuffer), c.errorMessage(), reference::chartReadings(c)};
    switch (m_format) {
    case Format::Text: writeText(out, record); break;
    case Format::Json: writeJson(out, record); break;
    case Format::Csv: writeCsv(out, record); break;
    }
}

std::string_view usage()
{
    return "Usage: virdana-chart [--format text|json|csv] [--pattern PATTERN] DATE...\n"
           "\n"
           "Charts the Pythagorean square of each date, in the order given.\n"
           "\n"
           "  DATE               dd.MM.yyyy (05.10.1985) or yyyy-MM-dd (1985-10-05), years 1 to 9999,\n"
           "                     or FROM..TO, every date from FROM to TO inclusive\n"
           "  --format FORMAT    text (the default), json (one object a line) or csv\n"
           "  --pattern PATTERN  how a date becomes the charted date text (default dd.MM.yyyy):\n"
           "                     d dd M MM yy yyyy, text in single quotes, other characters as they are\n"
           "  --help             this text\n"
           "\n"
           "Each chart names the reference texts that apply to it, one per digit, then the rows,\n"
           "columns and diagonals: their captions in text, their file names (\"texts\") in json.\n"
           "A date whose calculation fails is reported in the output; the exit status is 0.\n"
           "A bad argument is reported on standard error, with exit status 2.\n";
}

namespace {

bool writeAll(std::FILE *file, const Output &out)
{
    const std::string_view text = out.text();
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

} // namespace

int run(int argc, char *argv[])
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = parseArguments(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "virdana-chart: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fwrite(usage().data(), 1, usage().size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    const Writer writer(options->format);
    Output out;
    out.makeRoom(1 << 17);
    writer.begin(out);
    std::string dateText;
    for (const DateRange &range : options->dates) {
        for (chart::CivilDate date = range.from;; date = nextDay(date)) {
            dateText.clear();
            options->pattern.appendTo(dateText, date);
            writer.write(out, dateText);
            if (out.text().size() >= (1 << 16)) {
                if (!writeAll(stdout, out))
                    return 1;
                out.clear();
            }
            if (date == range.to)
                break;
        }
    }
    if (!writeAll(stdout, out))
        return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace cli
