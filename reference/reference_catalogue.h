// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reference texts behind the menus "Числа", "Строки", "Столбцы",
// "Диагонали" and "Разное": the one list from which the menus are built, the
// items bound and the whole document put together. Plain C++, so that the
// build tools can read it too.
//
// VIRDANA_REFERENCE_CATALOGUE(SUBMENU, ITEM) expands
//   SUBMENU(parent, component, caption) for a sub-menu, and
//   ITEM(parent, component, caption, tail) for an item that opens the file
//     ProgramDir + tail,
// in menu order.
#define VIRDANA_REFERENCE_CATALOGUE(SUBMENU, ITEM)                                          \
    SUBMENU(N3, N11, "1 - характер")                                                        \
    ITEM(N11, N48, "Характеристика", "\\data\\1c.txt")                                      \
    ITEM(N11, N7, "Одна", "\\data\\11.txt")                                                 \
    ITEM(N11, N8, "Две", "\\data\\12.txt")                                                  \
    ITEM(N11, N9, "Три", "\\data\\13.txt")                                                  \
    ITEM(N11, N10, "Четыре", "\\data\\14.txt")                                              \
    ITEM(N11, N12, "Пять", "\\data\\15.txt")                                                \
    ITEM(N11, N13, "Шесть и более", "\\data\\16.txt")                                       \
    SUBMENU(N3, N21, "2 - энергия")                                                         \
    ITEM(N21, N49, "Характеристика", "\\data\\2c.txt")                                      \
    ITEM(N21, N14, "Нет", "\\data\\20.txt")                                                 \
    ITEM(N21, N15, "Одна", "\\data\\21.txt")                                                \
    ITEM(N21, N16, "Две", "\\data\\22.txt")                                                 \
    ITEM(N21, N17, "Три", "\\data\\23.txt")                                                 \
    ITEM(N21, N18, "Четыре и более", "\\data\\24.txt")                                      \
    SUBMENU(N3, N31, "3 - интерес к наукам")                                                \
    ITEM(N31, N50, "Характеристика", "\\data\\3c.txt")                                      \
    ITEM(N31, N19, "Нет", "\\data\\30.txt")                                                 \
    ITEM(N31, N20, "Одна", "\\data\\31.txt")                                                \
    ITEM(N31, N22, "Две", "\\data\\32.txt")                                                 \
    ITEM(N31, N23, "Три", "\\data\\33.txt")                                                 \
    ITEM(N31, N24, "Четыре и более", "\\data\\34.txt")                                      \
    SUBMENU(N3, N41, "4 - здоровье")                                                        \
    ITEM(N41, N52, "Характеристика", "\\data\\4c.txt")                                      \
    ITEM(N41, N25, "Нет", "\\data\\40.txt")                                                 \
    ITEM(N41, N26, "Одна", "\\data\\41.txt")                                                \
    ITEM(N41, N27, "Две и более", "\\data\\42.txt")                                         \
    SUBMENU(N3, N51, "5 - логика и интуиция")                                               \
    ITEM(N51, N53, "Характеристика", "\\data\\5c.txt")                                      \
    ITEM(N51, N28, "Нет", "\\data\\50.txt")                                                 \
    ITEM(N51, N29, "Одна", "\\data\\51.txt")                                                \
    ITEM(N51, N30, "Две", "\\data\\52.txt")                                                 \
    ITEM(N51, N32, "Три и более", "\\data\\53.txt")                                         \
    SUBMENU(N3, N61, "6 - физический труд")                                                 \
    ITEM(N61, N54, "Характеристика", "\\data\\6c.txt")                                      \
    ITEM(N61, N33, "Нет", "\\data\\60.txt")                                                 \
    ITEM(N61, N34, "Одна", "\\data\\61.txt")                                                \
    ITEM(N61, N35, "Две", "\\data\\62.txt")                                                 \
    ITEM(N61, N36, "Три и более", "\\data\\63.txt")                                         \
    SUBMENU(N3, N71, "7 - везение")                                                         \
    ITEM(N71, N55, "Характеристика", "\\data\\7c.txt")                                      \
    ITEM(N71, N37, "Нет", "\\data\\70.txt")                                                 \
    ITEM(N71, N38, "Одна", "\\data\\71.txt")                                                \
    ITEM(N71, N39, "Две", "\\data\\72.txt")                                                 \
    ITEM(N71, N40, "Три и более", "\\data\\73.txt")                                         \
    SUBMENU(N3, N81, "8 - чувство долга")                                                   \
    ITEM(N81, N56, "Характеристика", "\\data\\8c.txt")                                      \
    ITEM(N81, N42, "Нет", "\\data\\80.txt")                                                 \
    ITEM(N81, N43, "Одна", "\\data\\81.txt")                                                \
    ITEM(N81, N44, "Две и более", "\\data\\82.txt")                                         \
    SUBMENU(N3, N91, "9 - память/ясновидение")                                              \
    ITEM(N91, N57, "Характеристика", "\\data\\9c.txt")                                      \
    ITEM(N91, N45, "Одна", "\\data\\91.txt")                                                \
    ITEM(N91, N46, "Две", "\\data\\92.txt")                                                 \
    ITEM(N91, N47, "Три и более", "\\data\\93.txt")                                         \
    ITEM(N4, N1471, "Первая - 1, 4, 7 - целеустремленность", "\\data\\r1.txt")              \
    ITEM(N4, N2581, "Вторая - 2, 5, 8 - качество семьянина", "\\data\\r2.txt")              \
    ITEM(N4, N3691, "Третья - 3, 6, 9 - стабильность", "\\data\\r3.txt")                    \
    ITEM(N5, N1231, "Первый - 1, 2, 3 - самооценка", "\\data\\c1.txt")                      \
    ITEM(N5, N4561, "Второй - 4, 5, 6 - обеспечение семьи", "\\data\\c2.txt")               \
    ITEM(N5, N7891, "Третий - 7, 8, 9 - сила таланта", "\\data\\c3.txt")                    \
    ITEM(N6, N58, "Восходящая - 3, 5, 7 - плотская", "\\data\\du.txt")                      \
    ITEM(N6, N1591, "Спадающая - 1, 5, 9 - духовная", "\\data\\dd.txt")                     \
    ITEM(N59, N62, "Теория", "\\data\\th.txt")                                              \
    ITEM(N59, N63, "Стабильность брака", "\\data\\fam.txt")                                 \
    ITEM(N59, Y2K1, "Даты после Y2K", "\\data\\y2k.txt")                                    \
    ITEM(N59, N64, "Весь документ", "\\data\\vrd.txt")

#include <array>
#include <string_view>

namespace reference {

struct CatalogueEntry {
    bool isSubmenu;
    std::string_view parent;    // the menu it stands in
    std::string_view component; // its objectName
    std::string_view caption;
    std::string_view tail;      // for an item: the folder and file after ProgramDir
};

#define VIRDANA_CATALOGUE_SUBMENU(parent, component, caption) {true, #parent, #component, caption, {}},
#define VIRDANA_CATALOGUE_ITEM(parent, component, caption, tail) {false, #parent, #component, caption, tail},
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
