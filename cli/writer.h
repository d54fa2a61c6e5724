// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Charts written out: each format has a writer of its own behind one small
// interface, and Writer picks the one an option names.

#include "chart/chart.h"
#include "chart_readings.h"
#include "formats.h"
#include "output.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Room enough for the reference texts of one chart, named either way: no
// chart lists an item twice, and a digit's item comes with its sub-menu.
inline constexpr std::size_t kReadingsRoom = [] {
    std::size_t room = 64;
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue)
        room += entry.caption.size() + entry.tail.size() + 16;
    return room;
}();

// One date's chart with the texts every format writes of it.
struct Record {
    std::string_view dateText;
    const chart::Chart &chart;
    std::string_view row;  // digits and '-' alone, as numbers are written
    std::string error;
    std::optional<reference::Readings> readings; // none for a failed chart

    // Room enough for any of the record's strings, escaped, and its numbers.
    std::size_t room() const
    {
        return 6 * (dateText.size() + chart.digits.size() + row.size() + error.size()) + 512 + kReadingsRoom;
    }
};

inline std::array<int, 3> rowTotals(const chart::Chart &c)
{
    return {c.totals[chart::Row1], c.totals[chart::Row2], c.totals[chart::Row3]};
}

inline std::array<int, 3> columnTotals(const chart::Chart &c)
{
    return {c.totals[chart::Column1], c.totals[chart::Column2], c.totals[chart::Column3]};
}

// How one format writes its records. A writer makes room for what it writes
// itself (Record::room() is enough for any record).
class FormatWriter {
public:
    virtual ~FormatWriter() = default;
    // Whatever comes before the first record, such as a header line.
    virtual void begin(Output &) const {}
    virtual void write(Output &out, const Record &record) const = 0;
};

std::unique_ptr<FormatWriter> makeTextWriter();
std::unique_ptr<FormatWriter> makeJsonWriter();
std::unique_ptr<FormatWriter> makeCsvWriter();

// A text as the JSON writer puts a string, in quotes and escaped, and as the
// CSV writer puts a field, quoted where it must be; room made by the caller
// (six times the text's size and two more is enough).
void putJsonText(Cursor &out, std::string_view text);
void putCsvText(Cursor &out, std::string_view text);

// Writes the chart of one date text in the format given.
class Writer {
public:
    explicit Writer(Format format);
    void begin(Output &out) const;
    void write(Output &out, std::string_view dateText) const;

private:
    std::unique_ptr<FormatWriter> m_writer;
};

} // namespace cli
