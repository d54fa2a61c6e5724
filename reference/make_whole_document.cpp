// Build tool: puts the whole reference document together from the other
// texts, in menu order, each under its menu caption.
//   make_whole_document DATA_FOLDER OUTPUT_FILE
#include "reference_catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: make_whole_document DATA_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::map<std::string_view, std::string_view> submenuCaptions;
    std::string document = "Вирдана. Справочник по квадрату Пифагора\n";

    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (entry.isSubmenu) {
            submenuCaptions[entry.component] = entry.caption;
            continue;
        }
        if (entry.tail == reference::kWholeDocumentTail)
            continue;
        std::string heading;
        if (const auto submenu = submenuCaptions.find(entry.parent); submenu != submenuCaptions.end())
            heading = std::string(submenu->second) + ". ";
        heading += entry.caption;

        const std::filesystem::path file = folder / std::string(reference::fileName(entry.tail));
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "make_whole_document: cannot read " << file << '\n';
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        document += "\n\n" + heading + "\n" + std::string(40, '=') + "\n\n" + text + "\n";
    }

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << document;
    if (!out.flush()) {
        std::cerr << "make_whole_document: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
