// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The output formats by name. A new format is a value here, a row in the
// table in formats.cpp and a writer of its own (see writer.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

enum class Format { Text, Json, Csv, Reading };

class FormatWriter;

// The format an argument names, if any.
std::optional<Format> formatNamed(std::string_view name);

// Every format's name, as a message lists them: "text, json or csv".
std::string formatNames();

// The writer of a format; none for the whole reading, which reads the
// reference texts and is written by writeReadings() (reading_format.h).
std::unique_ptr<FormatWriter> makeFormatWriter(Format format);

} // namespace cli
