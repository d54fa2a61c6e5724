// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: puts the whole reference document together from the other
// texts. It opens with its title and a table of contents, then the theory,
// then the other texts in menu order. Each text's first line is its heading
// and becomes the heading of its section, so that no section carries two.
//   make_whole_document DATA_FOLDER OUTPUT_FILE
#include "reference_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The theory explains the window and the method that every other text takes
// for granted, so the document starts with it.
constexpr std::string_view kTheoryTail = "\\data\\th.txt";

struct Section {
    std::string heading;
    std::string body;
};

std::optional<Section> readSection(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase(text, '\r');
    const std::size_t headingEnd = std::min(text.find('\n'), text.size());
    Section section{text.substr(0, headingEnd), text.substr(headingEnd)};
    const std::size_t bodyStart = section.body.find_first_not_of('\n');
    section.body.erase(0, std::min(bodyStart, section.body.size()));
    while (!section.body.empty() && section.body.back() == '\n')
        section.body.pop_back();
    return section;
}

// The heading's length in characters, for an underline as long as it is.
std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: make_whole_document DATA_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    std::vector<std::string_view> tails{kTheoryTail};
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (!entry.isSubmenu && entry.tail != reference::kWholeDocumentTail && entry.tail != kTheoryTail)
            tails.push_back(entry.tail);
    }

    std::string contents = "Содержание\n\n";
    std::string sections;
    for (const std::string_view tail : tails) {
        const std::filesystem::path file = folder / std::string(reference::fileName(tail));
        const std::optional<Section> section = readSection(file);
        if (!section) {
            std::cerr << "make_whole_document: cannot read " << file << '\n';
            return 1;
        }
        const std::string &heading = section->heading;
        contents += "    " + heading + '\n';
        sections += "\n\n" + heading + '\n' + std::string(characterCount(heading), '=') + "\n\n" + section->body + '\n';
    }

    const std::string title = "Вирдана. Справочник по квадрату Пифагора";
    const std::string document = title + '\n' + std::string(characterCount(title), '=') + "\n\n" + contents + sections;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << document;
    if (!out.flush()) {
        std::cerr << "make_whole_document: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
