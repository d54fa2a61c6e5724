// SPDX-License-Identifier: GPL-3.0-or-later
// --format json: one object a line.
#include "utf8.h"
#include "writer.h"

#include <algorithm>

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
            putJsonString(out, record.row);
        }
        if (!c.ok()) {
            out.put(",\"error\":");
            putJsonString(out, record.error);
            out.put("}\n");
            return;
        }
        putJsonArray(out, ",\"working\":", c.working);
        putJsonArray(out, ",\"counts\":", c.counts);
        putJsonArray(out, ",\"rows\":", rowTotals(c));
        putJsonArray(out, ",\"columns\":", columnTotals(c));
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

} // namespace cli
