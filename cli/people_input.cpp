// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_input.h"

#include "output.h"
#include "people/people_file.h"
#include "reading_format.h"
#include "writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace cli {

namespace {

// The name line above a person's chart in text and in a reading, in the
// manner of the chart's own "Цифры даты: ..." lines.
constexpr std::string_view kNameCaption = "Имя: ";

// The file's bytes, or none with the system's reason in *reason. No more
// than one byte past the reader's limit is read: the reader refuses the
// file by its size, and a huge file is never held whole.
std::optional<std::string> readFile(const std::string &name, std::string *reason)
{
    const std::filesystem::path path(std::u8string(name.begin(), name.end()));
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        std::string block(1 << 16, '\0');
        while (bytes.size() <= people::kMaxFileBytes) {
            in.read(block.data(), std::streamsize(block.size()));
            bytes.append(block, 0, std::size_t(in.gcount()));
            if (!in)
                break;
        }
        if (!in.bad())
            return bytes;
    }
    *reason = errno != 0 ? std::strerror(errno) : "cannot open it";
    return std::nullopt;
}

bool writeAll(const Output &out)
{
    const std::string_view text = out.text();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// The record of one chart, as the format's writer wrote it, with the
// person's name put first: a line above it, a field or a column.
void putNamed(Output &out, Format format, std::string_view name, std::string_view record)
{
    Cursor cursor(out, 6 * name.size() + 32 + record.size());
    switch (format) {
    case Format::Text:
        cursor.put(kNameCaption);
        cursor.put(name);
        cursor.put('\n');
        cursor.put(record);
        break;
    case Format::Json:
        cursor.put("{\"name\":");
        putJsonText(cursor, name);
        cursor.put(',');
        cursor.put(record.substr(1)); // after the record's own opening brace
        break;
    case Format::Csv:
        putCsvText(cursor, name);
        cursor.put(',');
        cursor.put(record);
        break;
    case Format::Reading:
        break; // written by ReadingWriter
    }
}

} // namespace

int chartPeople(const Options &options, const std::filesystem::path &programFolder)
{
    const std::string &fileName = *options.peopleFile;
    std::string reason;
    const std::optional<std::string> bytes = readFile(fileName, &reason);
    if (!bytes) {
        std::fprintf(stderr, "virdana-chart: cannot read %s: %s\n", fileName.c_str(), reason.c_str());
        return 1;
    }
    const people::ReadResult file = people::readPeople(*bytes);
    if (!file.ok()) {
        std::fprintf(stderr, "virdana-chart: %s: %s\n", fileName.c_str(), file.error.c_str());
        return 1;
    }

    std::string dateText;
    if (options.format == Format::Reading) {
        ReadingWriter writer(programFolder);
        const std::string caption(kNameCaption);
        for (const people::Person &person : file.people) {
            dateText.clear();
            options.pattern.appendTo(dateText, person.date);
            if (const int status = writer.write(dateText, caption + person.name))
                return status;
        }
        return writer.finish();
    }

    const Writer writer(options.format);
    Output out, record;
    writer.begin(record);
    if (!record.text().empty()) // the CSV header, with its name column
        putNamed(out, options.format, "name", record.text());
    for (const people::Person &person : file.people) {
        dateText.clear();
        options.pattern.appendTo(dateText, person.date);
        record.clear();
        writer.write(record, dateText);
        putNamed(out, options.format, person.name, record.text());
        if (out.text().size() >= (1 << 16)) {
            if (!writeAll(out))
                return 1;
            out.clear();
        }
    }
    if (!writeAll(out))
        return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace cli
