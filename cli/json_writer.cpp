// SPDX-License-Identifier: GPL-3.0-or-later
// --format json: one object a line.
#include "json_text.h"
#include "utf8.h"
#include "writer.h"

#include <cstdint>
#include <cstring>

namespace cli {

namespace {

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

// The bytes a JSON string cannot hold as they stand: controls, quotes and
// backslashes escaped, and anything beyond ASCII checked for UTF-8.
constexpr auto kNotPlain = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
    return table;
}();

// Whether any of a word's eight bytes is one of those: the high bit of a
// byte set for beyond ASCII, and through a borrow for a control, a quote or
// a backslash. A borrow can mark a byte above a marked one, but never a
// word with no such byte in it.
constexpr std::uint64_t notPlainBytes(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = kOnes * 0x80;
    const auto zeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    return (word & kHighs) | ((word - kOnes * 0x20) & ~word & kHighs) | zeroByte(word ^ (kOnes * '"'))
        | zeroByte(word ^ (kOnes * '\\'));
}

// Whether a text goes into a JSON string as it stands: eight bytes at a
// time, the last eight overlapping the ones before, and the shortest texts
// a byte at a time.
bool isPlain(std::string_view text)
{
    const char *const data = text.data();
    const std::size_t size = text.size();
    if (size < 8) {
        unsigned char notPlain = 0;
        for (const char c : text)
            notPlain |= kNotPlain[static_cast<unsigned char>(c)];
        return notPlain == 0;
    }
    const auto word = [data](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, data + at, sizeof w);
        return w;
    };
    std::uint64_t notPlain = notPlainBytes(word(size - 8));
    for (std::size_t at = 0; at + 8 < size; at += 8)
        notPlain |= notPlainBytes(word(at));
    return notPlain == 0;
}

// A text known to be plain, in quotes.
void putPlainJsonString(Cursor &out, std::string_view text)
{
    out.put('"');
    out.put(text);
    out.put('"');
}

// A text that is not plain as a JSON string; bytes that are not UTF-8
// become U+FFFD. Kept apart from the plain texts' short path.
void putEscapedJsonString(Cursor &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.put('"');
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

// The numbers 0 to 99 as an array lists them, each with the comma after
// it, in fixed blocks like the file names.
struct ArrayNumber {
    std::array<char, 4> text{};
    std::size_t size = 0;
};

constexpr auto kArrayNumbers = [] {
    std::array<ArrayNumber, 100> numbers{};
    for (std::size_t value = 0; value < numbers.size(); ++value) {
        ArrayNumber &entry = numbers[value];
        if (value >= 10)
            entry.text[entry.size++] = static_cast<char>('0' + value / 10);
        entry.text[entry.size++] = static_cast<char>('0' + value % 10);
        entry.text[entry.size++] = ',';
    }
    return numbers;
}();

} // namespace

// Most texts are plain ASCII with nothing to escape: copied whole.
void putJsonString(Cursor &out, std::string_view text)
{
    if (isPlain(text))
        putPlainJsonString(out, text);
    else
        putEscapedJsonString(out, text);
}

namespace {

// `key` ends in the opening bracket; the arrays are never empty.
template <std::size_t N, typename Values>
void putJsonArray(Cursor &out, const char (&key)[N], const Values &values)
{
    out.put(key);
    for (const int value : values) {
        if (static_cast<unsigned>(value) < kArrayNumbers.size()) {
            const ArrayNumber &number = kArrayNumbers[static_cast<std::size_t>(value)];
            out.putBlock(number.text, number.size);
        } else {
            out.putInt(value);
            out.put(',');
        }
    }
    out.unput(); // the last comma
    out.put(']');
}

class JsonWriter final : public FormatWriter {
public:
    void write(Output &text, const Record &record) const override
    {
        Cursor out(text, record.room());
        const chart::Chart &c = record.chart;
        out.put("{\"date\":");
        putJsonString(out, record.dateText);
        out.put(",\"digits\":");
        putJsonString(out, c.digits);
        if (c.workingCount > 0) {
            out.put(",\"row\":");
            putPlainJsonString(out, record.row);
        }
        if (!c.ok()) {
            out.put(",\"error\":");
            putJsonString(out, record.error);
            out.put("}\n");
            return;
        }
        putJsonArray(out, ",\"working\":[", c.working);
        putJsonArray(out, ",\"counts\":[", c.counts);
        putJsonArray(out, ",\"rows\":[", rowTotals(c));
        putJsonArray(out, ",\"columns\":[", columnTotals(c));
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
};

} // namespace

std::unique_ptr<FormatWriter> makeJsonWriter() { return std::make_unique<JsonWriter>(); }

void putJsonText(Cursor &out, std::string_view text) { putJsonString(out, text); }

} // namespace cli
