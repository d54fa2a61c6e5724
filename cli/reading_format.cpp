// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_format.h"

#include "dates.h"
#include "reading/reading_composer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace cli {

std::vector<std::filesystem::path> dataFolders(const std::filesystem::path &programFolder)
{
    // An empty program folder gives no candidates, and the constructor then uses a relative "data"
    // folder.
    if (programFolder.empty())
        return {};
    // With the program in /opt/x/bin, the candidates are /opt/x/bin/data, then
    // /opt/x/lib/virdana/data.
    return {programFolder / "data", programFolder.parent_path() / "lib" / "virdana" / "data"};
}

ReadingWriter::ReadingWriter(const std::filesystem::path &programFolder)
{
    const std::vector<std::filesystem::path> folders = dataFolders(programFolder);
    // The first folder that exists holds the texts; a text missing there is
    // missing, not looked for elsewhere.
    m_folder = folders.empty() ? std::filesystem::path("data") : folders.front();
    for (const std::filesystem::path &candidate : folders) {
        // With the error_code overload a folder that cannot be checked gives false instead of
        // throwing, and counts as absent.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            m_folder = candidate;
            break;
        }
    }
    // The folder is captured by value, and each file is read whole in binary mode; a file that
    // cannot be opened or fails mid-read gives none.
    m_read = [folder = m_folder](std::string_view fileName) -> std::optional<std::string> {
        std::ifstream in(folder / std::filesystem::path(std::u8string(fileName.begin(), fileName.end())),
                         std::ios::binary);
        if (!in)
            return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::nullopt;
        return text;
    };
}

int ReadingWriter::write(std::string_view dateText, std::string_view heading)
{
    const reading::Reading reading = reading::compose(dateText, m_read);
    // The check comes before any output, so nothing of this date is written when a text is
    // missing, and the 1 stops the caller's loop.
    if (const auto missing = reading::firstMissing(reading)) {
        const std::u8string where = m_folder.u8string();
        std::fprintf(stderr, "virdana-chart: cannot read the reference text %.*s in the folder %.*s\n",
                     int(missing->size()), missing->data(), int(where.size()),
                     reinterpret_cast<const char *>(where.data()));
        return 1;
    }
    // Readings one after another, a blank line between them.
    if (!m_first && std::fputc('\n', stdout) == EOF)
        return 1;
    m_first = false;
    std::string text;
    // The people file passes its name caption here; writeReadings passes none, so its readings
    // start with the date's own text.
    if (!heading.empty()) {
        text.append(heading);
        text.push_back('\n');
    }
    text += reading::plainText(reading);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return 1;
    return 0;
}

int ReadingWriter::finish() { return std::fflush(stdout) == 0 ? 0 : 1; }

int writeReadings(const Options &options, const std::filesystem::path &programFolder)
{
    ReadingWriter writer(programFolder);
    std::string dateText;
    for (const DateRange &range : options.dates) {
        // The end is tested after each write, so a range with FROM == TO writes exactly one
        // reading, and TO itself is always written.
        for (chart::CivilDate date = range.from;; date = nextDay(date)) {
            dateText.clear();
            options.pattern.appendTo(dateText, date);
            if (const int status = writer.write(dateText))
                return status;
            if (date == range.to)
                break;
        }
    }
    // Output so far went through stdio buffers; a failed flush is the last chance to report a
    // write error as status 1.
    return writer.finish();
}

} // namespace cli
