// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --format reading: the whole reading of each date, with its reference
// texts, made by the same composer as the program's reading window, so that
// the text is the one its "Копировать" puts on the clipboard.

#include "arguments.h"
#include "reading/reading_composer.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace cli {

// Where the texts are looked for: the data folder beside the program, as
// in the build tree and on Windows, then the one of the installed tree.
std::vector<std::filesystem::path> dataFolders(const std::filesystem::path &programFolder);

// Readings written to standard output one after another, a blank line
// between them, with the texts read from the first of dataFolders() there is.
class ReadingWriter {
public:
    explicit ReadingWriter(const std::filesystem::path &programFolder);
    // The reading of one date text, after `heading` on a line of its own when
    // there is one. Returns 0 to go on, or the exit status 1: a text that
    // cannot be read (named on standard error with its folder) or output
    // that cannot be written.
    int write(std::string_view dateText, std::string_view heading = {});
    // The exit status once every reading is written.
    int finish();

private:
    std::filesystem::path m_folder;
    reading::TextReader m_read;
    bool m_first = true;
};

// Writes the readings of the dates to standard output; the exit status as
// ReadingWriter gives it.
int writeReadings(const Options &options, const std::filesystem::path &programFolder);

} // namespace cli
