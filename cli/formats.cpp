// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats.h"

#include "writer.h"

#include <iterator>

namespace cli {

namespace {

// A row of the format table: the value, the exact name an argument must match, and a factory; a
// null factory marks a format that no FormatWriter writes.
struct FormatEntry {
    Format format;
    std::string_view name;
    std::unique_ptr<FormatWriter> (*makeWriter)();
};

// In the order a message lists them.
constexpr FormatEntry kFormats[] = {
    {Format::Text, "text", &makeTextWriter},
    {Format::Json, "json", &makeJsonWriter},
    {Format::Csv, "csv", &makeCsvWriter},
    {Format::Reading, "reading", nullptr},
};

} // namespace

// The match is exact and case-sensitive, so "JSON" names no format and gives std::nullopt.
std::optional<Format> formatNamed(std::string_view name)
{
    for (const FormatEntry &entry : kFormats) {
        if (entry.name == name)
            return entry.format;
    }
    return std::nullopt;
}

std::string formatNames()
{
    std::string names;
    // With the four rows this gives "text, json, csv or reading": ", " before each later name, and
    // " or " before the last, where i + 1 equals the table's size.
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        if (i > 0)
            names += i + 1 == std::size(kFormats) ? " or " : ", ";
        names += kFormats[i].name;
    }
    return names;
}

std::unique_ptr<FormatWriter> makeFormatWriter(Format format)
{
    for (const FormatEntry &entry : kFormats) {
        // Reading's row has no factory, so it is skipped and nullptr comes back; the caller must
        // not call through it.
        if (entry.format == format && entry.makeWriter)
            return entry.makeWriter();
    }
    return nullptr;
}

} // namespace cli
