// SPDX-License-Identifier: GPL-3.0-or-later
#include "writer.h"

namespace cli {

Writer::Writer(Format format) : m_writer(makeFormatWriter(format)) {}

void Writer::begin(Output &out) const { m_writer->begin(out); }

void Writer::write(Output &out, std::string_view dateText) const
{
    const chart::Chart c = chart::computeChart(dateText);
    chart::Chart::RowBuffer rowBuffer;
    const Record record{dateText, c, c.row(rowBuffer), c.errorMessage(), reference::chartReadings(c)};
    m_writer->write(out, record);
}

} // namespace cli
