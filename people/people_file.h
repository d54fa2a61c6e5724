// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file of kept people, in plain C++ so that the program and
// virdana-chart read it the same way. One UTF-8 JSON document:
//
//   {
//     "format": "virdana-people",
//     "version": 1,
//     "people": [
//       {"id": "3f1c…", "name": "Анна", "date": "1985-10-05", "note": "сестра"}
//     ]
//   }
//
// Dates are ISO yyyy-MM-dd in the years 0001 to 9999. "id" tells a person
// apart from a namesake and survives a rename, so that two running copies
// merge their changes person by person; a file written by hand may leave it
// out. Fields the program does not know are ignored.

#include "chart/date_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace people {

inline constexpr std::string_view kFormatName = "virdana-people";
inline constexpr int kFormatVersion = 1;
// Limits a reader enforces, in Unicode code points and bytes.
inline constexpr std::size_t kMaxNameLength = 200;
inline constexpr std::size_t kMaxNoteLength = 4000;
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

struct Person {
    std::string id;   // may be empty in a file written by hand
    std::string name; // UTF-8, 1 to kMaxNameLength code points, not blank
    chart::CivilDate date;
    std::string note; // UTF-8, up to kMaxNoteLength code points
    friend bool operator==(const Person &, const Person &) = default;
};

struct ReadResult {
    std::vector<Person> people;
    // Empty when the file was read; otherwise one Russian sentence that says
    // what is wrong with it, ending in a full stop.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads a whole file. Anything but a well-formed file of this format and a
// version this program knows is refused as a whole, never half read.
ReadResult readPeople(std::string_view bytes);

// The file as the program writes it: indented, one person a line, ending in
// a line break.
std::string writePeopleJson(const std::vector<Person> &people);

// For spreadsheets: a byte-order mark (so that Windows spreadsheets show the
// Cyrillic), the header "name,date,note", dates as dd.MM.yyyy, fields quoted
// as RFC 4180 asks, lines ended by CR LF.
std::string writePeopleCsv(const std::vector<Person> &people);

// yyyy-MM-dd, with the year in four digits.
std::string isoDate(chart::CivilDate date);

} // namespace people
