// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reference texts behind the menus "Числа", "Строки", "Столбцы",
// "Диагонали" and "Разное": the one list from which the menus are built, the
// items bound and the whole document put together. Plain C++, so that the
// build tools can read it too.
//
// VIRDANA_REFERENCE_CATALOGUE(SUBMENU, ITEM) expands
//   SUBMENU(parent, component, caption, meaning) for a sub-menu, and
//   ITEM(parent, component, caption, tail, meaning) for an item that opens
//     the file ProgramDir + tail,
// in menu order. The meaning says what the entry stands for (a digit and
// the counts it covers, a row, column or diagonal, or a text of its own):
// the readings, marks, tooltips and the whole reading are worked out from
// it, never from a caption or a file name.
#define VIRDANA_REFERENCE_CATALOGUE(SUBMENU, ITEM)                                                                                     \
    SUBMENU(N3, N11, "1 - характер", digitMenu(1))                                                                                     \
    ITEM(N11, N48, "Характеристика", "\\data\\1c.txt", characteristic(1))                                                              \
    ITEM(N11, N7, "Одна", "\\data\\11.txt", count(1, 1))                                                                               \
    ITEM(N11, N8, "Две", "\\data\\12.txt", count(1, 2))                                                                                \
    ITEM(N11, N9, "Три", "\\data\\13.txt", count(1, 3))                                                                                \
    ITEM(N11, N10, "Четыре", "\\data\\14.txt", count(1, 4))                                                                            \
    ITEM(N11, N12, "Пять", "\\data\\15.txt", count(1, 5))                                                                              \
    ITEM(N11, N13, "Шесть и более", "\\data\\16.txt", countAndAbove(1, 6))                                                             \
    SUBMENU(N3, N21, "2 - энергия", digitMenu(2))                                                                                      \
    ITEM(N21, N49, "Характеристика", "\\data\\2c.txt", characteristic(2))                                                              \
    ITEM(N21, N14, "Нет", "\\data\\20.txt", count(2, 0))                                                                               \
    ITEM(N21, N15, "Одна", "\\data\\21.txt", count(2, 1))                                                                              \
    ITEM(N21, N16, "Две", "\\data\\22.txt", count(2, 2))                                                                               \
    ITEM(N21, N17, "Три", "\\data\\23.txt", count(2, 3))                                                                               \
    ITEM(N21, N18, "Четыре и более", "\\data\\24.txt", countAndAbove(2, 4))                                                            \
    SUBMENU(N3, N31, "3 - интерес к наукам", digitMenu(3))                                                                             \
    ITEM(N31, N50, "Характеристика", "\\data\\3c.txt", characteristic(3))                                                              \
    ITEM(N31, N19, "Нет", "\\data\\30.txt", count(3, 0))                                                                               \
    ITEM(N31, N20, "Одна", "\\data\\31.txt", count(3, 1))                                                                              \
    ITEM(N31, N22, "Две", "\\data\\32.txt", count(3, 2))                                                                               \
    ITEM(N31, N23, "Три", "\\data\\33.txt", count(3, 3))                                                                               \
    ITEM(N31, N24, "Четыре и более", "\\data\\34.txt", countAndAbove(3, 4))                                                            \
    SUBMENU(N3, N41, "4 - здоровье", digitMenu(4))                                                                                     \
    ITEM(N41, N52, "Характеристика", "\\data\\4c.txt", characteristic(4))                                                              \
    ITEM(N41, N25, "Нет", "\\data\\40.txt", count(4, 0))                                                                               \
    ITEM(N41, N26, "Одна", "\\data\\41.txt", count(4, 1))                                                                              \
    ITEM(N41, N27, "Две и более", "\\data\\42.txt", countAndAbove(4, 2))                                                               \
    SUBMENU(N3, N51, "5 - логика и интуиция", digitMenu(5))                                                                            \
    ITEM(N51, N53, "Характеристика", "\\data\\5c.txt", characteristic(5))                                                              \
    ITEM(N51, N28, "Нет", "\\data\\50.txt", count(5, 0))                                                                               \
    ITEM(N51, N29, "Одна", "\\data\\51.txt", count(5, 1))                                                                              \
    ITEM(N51, N30, "Две", "\\data\\52.txt", count(5, 2))                                                                               \
    ITEM(N51, N32, "Три и более", "\\data\\53.txt", countAndAbove(5, 3))                                                               \
    SUBMENU(N3, N61, "6 - физический труд", digitMenu(6))                                                                              \
    ITEM(N61, N54, "Характеристика", "\\data\\6c.txt", characteristic(6))                                                              \
    ITEM(N61, N33, "Нет", "\\data\\60.txt", count(6, 0))                                                                               \
    ITEM(N61, N34, "Одна", "\\data\\61.txt", count(6, 1))                                                                              \
    ITEM(N61, N35, "Две", "\\data\\62.txt", count(6, 2))                                                                               \
    ITEM(N61, N36, "Три и более", "\\data\\63.txt", countAndAbove(6, 3))                                                               \
    SUBMENU(N3, N71, "7 - везение", digitMenu(7))                                                                                      \
    ITEM(N71, N55, "Характеристика", "\\data\\7c.txt", characteristic(7))                                                              \
    ITEM(N71, N37, "Нет", "\\data\\70.txt", count(7, 0))                                                                               \
    ITEM(N71, N38, "Одна", "\\data\\71.txt", count(7, 1))                                                                              \
    ITEM(N71, N39, "Две", "\\data\\72.txt", count(7, 2))                                                                               \
    ITEM(N71, N40, "Три и более", "\\data\\73.txt", countAndAbove(7, 3))                                                               \
    SUBMENU(N3, N81, "8 - чувство долга", digitMenu(8))                                                                                \
    ITEM(N81, N56, "Характеристика", "\\data\\8c.txt", characteristic(8))                                                              \
    ITEM(N81, N42, "Нет", "\\data\\80.txt", count(8, 0))                                                                               \
    ITEM(N81, N43, "Одна", "\\data\\81.txt", count(8, 1))                                                                              \
    ITEM(N81, N44, "Две и более", "\\data\\82.txt", countAndAbove(8, 2))                                                               \
    SUBMENU(N3, N91, "9 - память/ясновидение", digitMenu(9))                                                                           \
    ITEM(N91, N57, "Характеристика", "\\data\\9c.txt", characteristic(9))                                                              \
    ITEM(N91, N45, "Одна", "\\data\\91.txt", count(9, 1))                                                                              \
    ITEM(N91, N46, "Две", "\\data\\92.txt", count(9, 2))                                                                               \
    ITEM(N91, N47, "Три и более", "\\data\\93.txt", countAndAbove(9, 3))                                                               \
    ITEM(N4, N1471, "Первая - 1, 4, 7 - целеустремленность", "\\data\\r1.txt", line(chart::Row1, "Строка 1", "целеустремленность"))    \
    ITEM(N4, N2581, "Вторая - 2, 5, 8 - качество семьянина", "\\data\\r2.txt", line(chart::Row2, "Строка 2", "качество семьянина"))    \
    ITEM(N4, N3691, "Третья - 3, 6, 9 - стабильность", "\\data\\r3.txt", line(chart::Row3, "Строка 3", "стабильность"))                \
    ITEM(N5, N1231, "Первый - 1, 2, 3 - самооценка", "\\data\\c1.txt", line(chart::Column1, "Столбец 1", "самооценка"))                \
    ITEM(N5, N4561, "Второй - 4, 5, 6 - обеспечение семьи", "\\data\\c2.txt", line(chart::Column2, "Столбец 2", "обеспечение семьи"))  \
    ITEM(N5, N7891, "Третий - 7, 8, 9 - сила таланта", "\\data\\c3.txt", line(chart::Column3, "Столбец 3", "сила таланта"))            \
    ITEM(N6, N58, "Восходящая - 3, 5, 7 - плотская", "\\data\\du.txt", line(chart::Rising, "Восходящая диагональ", "плотская"))        \
    ITEM(N6, N1591, "Спадающая - 1, 5, 9 - духовная", "\\data\\dd.txt", line(chart::Falling, "Спадающая диагональ", "духовная"))       \
    ITEM(N59, N62, "Теория", "\\data\\th.txt", text(Kind::Theory))                                                                     \
    ITEM(N59, N63, "Стабильность брака", "\\data\\fam.txt", text(Kind::Marriage))                                                      \
    ITEM(N59, Y2K1, "Даты после Y2K", "\\data\\y2k.txt", text(Kind::NoChart))                                                          \
    ITEM(N59, N64, "Весь документ", "\\data\\vrd.txt", text(Kind::WholeDocument))

#include "chart/chart.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace reference {

enum class Kind : std::uint8_t {
    DigitMenu,      // the sub-menu of one digit
    Characteristic, // what a digit stands for, whatever its count
    Count,          // a digit that occurs a given number of times
    Line,           // a row, column or diagonal of the square
    Theory,         // how the square is worked out
    Marriage,       // two partners' squares compared
    NoChart,        // why some dates from 2000 on have no square
    WholeDocument,  // all the texts in one
};

struct Meaning {
    Kind kind;
    int digit = 0;             // 1..9, for a digit's sub-menu and its items
    int count = 0;             // Count: the count it names, the least one with andAbove
    bool andAbove = false;     // Count: and every higher count
    chart::TotalIndex line{};  // Line
    std::string_view lineName; // Line: its name beside its total, in full ("Строка 1")
    std::string_view topic;    // Line: what its total measures
};

constexpr Meaning digitMenu(int digit) { return {Kind::DigitMenu, digit, 0, false, {}, {}, {}}; }
constexpr Meaning characteristic(int digit) { return {Kind::Characteristic, digit, 0, false, {}, {}, {}}; }
constexpr Meaning count(int digit, int count) { return {Kind::Count, digit, count, false, {}, {}, {}}; }
constexpr Meaning countAndAbove(int digit, int count) { return {Kind::Count, digit, count, true, {}, {}, {}}; }
constexpr Meaning line(chart::TotalIndex total, std::string_view name, std::string_view topic)
{
    return {Kind::Line, 0, 0, false, total, name, topic};
}
constexpr Meaning text(Kind kind) { return {kind, 0, 0, false, {}, {}, {}}; }

struct CatalogueEntry {
    bool isSubmenu;
    std::string_view parent;    // the menu it stands in
    std::string_view component; // its objectName
    std::string_view caption;
    std::string_view tail;      // for an item: the folder and file after ProgramDir
    Meaning meaning;
};

#define VIRDANA_CATALOGUE_SUBMENU(parent, component, caption, meaning) {true, #parent, #component, caption, {}, meaning},
#define VIRDANA_CATALOGUE_ITEM(parent, component, caption, tail, meaning) {false, #parent, #component, caption, tail, meaning},
inline constexpr CatalogueEntry ReferenceCatalogue[] = {
    VIRDANA_REFERENCE_CATALOGUE(VIRDANA_CATALOGUE_SUBMENU, VIRDANA_CATALOGUE_ITEM)
};
#undef VIRDANA_CATALOGUE_SUBMENU
#undef VIRDANA_CATALOGUE_ITEM

// The file that the build puts together from all the others.
inline constexpr std::string_view kWholeDocumentTail = "\\data\\vrd.txt";

// The file name of a tail: what follows its last "\".
constexpr std::string_view fileName(std::string_view tail)
{
    return tail.substr(tail.rfind('\\') + 1);
}

} // namespace reference
