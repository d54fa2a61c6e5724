// SPDX-License-Identifier: GPL-3.0-or-later
// --format text: each chart as a person reads it, the square laid out as the
// window shows it, and the captions of the texts that apply.
#include "writer.h"

#include <utility>

namespace cli {

namespace {

// The captions of the catalogue's items as a reading names them, made once.
const std::string &captionOf(reference::ItemIndex item)
{
    static const auto captions = [] {
        std::array<std::string, std::size(reference::ReferenceCatalogue)> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!reference::ReferenceCatalogue[i].isSubmenu)
                all[i] = reference::readingCaption(i);
        }
        return all;
    }();
    return captions[item];
}

class TextWriter final : public FormatWriter {
public:
    void write(Output &text, const Record &record) const override
    {
        Cursor out(text, record.room());
        const chart::Chart &c = record.chart;
        out.put(record.dateText);
        out.put('\n');
        out.put("Цифры даты: ");
        out.put(c.digits);
        out.put('\n');
        out.put("Второй ряд: ");
        out.put(c.workingCount > 0 ? record.row : std::string_view("???"));
        out.put('\n');
        if (!c.ok()) {
            out.put("Ошибка: ");
            out.put(record.error);
            out.put(".\n\n");
            return;
        }
        // The square as the window shows it: 1 4 7 / 2 5 8 / 3 6 9.
        for (int r = 0; r < 3; ++r) {
            out.put("   ");
            for (int column = 0; column < 3; ++column) {
                out.put(' ');
                const int count = c.counts[static_cast<std::size_t>(chart::digitAt({column, r}) - 1)];
                if (count < 10)
                    out.put(' ');
                out.putInt(count);
            }
            out.put('\n');
        }
        static constexpr std::pair<std::string_view, chart::TotalIndex> kCaptions[] = {
            {"Строка 1:    ", chart::Row1},    {"Строка 2:    ", chart::Row2},    {"Строка 3:    ", chart::Row3},
            {"Столбец 1:   ", chart::Column1}, {"Столбец 2:   ", chart::Column2}, {"Столбец 3:   ", chart::Column3},
            {"Диаг. восх.: ", chart::Rising},  {"Диаг. спад.: ", chart::Falling},
        };
        for (const auto &[caption, total] : kCaptions) {
            out.put(caption);
            out.putInt(c.totals[total]);
            out.put('\n');
        }
        out.put("Тексты:\n");
        for (const reference::ItemIndex item : *record.readings) {
            out.put("  ");
            out.put(captionOf(item));
            out.put('\n');
        }
        out.put('\n');
    }
};

} // namespace

std::unique_ptr<FormatWriter> makeTextWriter() { return std::make_unique<TextWriter>(); }

} // namespace cli
