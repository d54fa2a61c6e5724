// SPDX-License-Identifier: GPL-3.0-or-later
#include "writer.h"

namespace cli {

namespace {

// The working values joined, as Chart::row() joins them, through the quick
// path for short numbers: every record has a row.
std::string_view joinedRow(const chart::Chart &c, chart::Chart::RowBuffer &buffer)
{
    char *end = buffer.data();
    for (int i = 0; i < c.workingCount; ++i)
        end = putDecimal(end, c.working[static_cast<std::size_t>(i)]);
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

} // namespace

Writer::Writer(Format format) : m_writer(makeFormatWriter(format)) {}

void Writer::begin(Output &out) const { m_writer->begin(out); }

void Writer::write(Output &out, std::string_view dateText) const
{
    const chart::Chart c = chart::computeChart(dateText);
    chart::Chart::RowBuffer rowBuffer;
    const Record record{dateText, c, joinedRow(c, rowBuffer), c.errorMessage(), reference::chartReadings(c)};
    m_writer->write(out, record);
}

} // namespace cli
