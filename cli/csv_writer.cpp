// SPDX-License-Identifier: GPL-3.0-or-later
// --format csv: a header line, then one line a date, lines ended by CR LF.
#include "writer.h"

namespace cli {

namespace {

constexpr std::string_view kCsvHeader =
    "date,digits,row,w1,w2,w3,w4,count1,count2,count3,count4,count5,count6,count7,count8,count9,"
    "row1,row2,row3,column1,column2,column3,rising,falling,error\r\n";

// Quoted only when it holds a comma, quote, CR or LF; a quote inside is doubled, so a"b becomes
// "a""b".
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

class CsvWriter final : public FormatWriter {
public:
    void begin(Output &out) const override
    {
        // Room for exactly the header line.
        Cursor cursor(out, kCsvHeader.size());
        cursor.put(kCsvHeader);
    }

    void write(Output &text, const Record &record) const override
    {
        Cursor out(text, record.room());
        const chart::Chart &c = record.chart;
        putCsvField(out, record.dateText);
        out.put(',');
        putCsvField(out, c.digits);
        out.put(',');
        // When there are no working numbers the row field stays empty, and the comma that follows
        // it keeps the columns in place.
        if (c.workingCount > 0)
            putCsvField(out, record.row);
        // A failed chart leaves its numbers empty.
        const auto numbers = [&](const auto &values) {
            // A comma before every value, even when a failed chart leaves the value out, so each
            // line has all 21 number columns the header names.
            for (const int value : values) {
                out.put(',');
                if (c.ok())
                    out.putInt(value);
            }
        };
        numbers(c.working);
        numbers(c.counts);
        numbers(rowTotals(c));
        numbers(columnTotals(c));
        numbers(std::array<int, 2>{c.totals[chart::Rising], c.totals[chart::Falling]});
        out.put(',');
        // The error field is always last and is empty for a chart without one.
        putCsvField(out, record.error);
        out.put("\r\n");
    }
};

} // namespace

std::unique_ptr<FormatWriter> makeCsvWriter() { return std::make_unique<CsvWriter>(); }

void putCsvText(Cursor &out, std::string_view text) { putCsvField(out, text); }

} // namespace cli
