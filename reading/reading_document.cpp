// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_document.h"

#include "chart/chart.h"

#include <QTextDocument>

namespace {

QString html(std::string_view text)
{
    // Decodes the UTF-8, then escapes it, so characters such as < or & in a text show as written
    // rather than being read as markup.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// A 3 × 3 grid in the square's arrangement, a cell per digit.
template <typename CellText>
QString grid(CellText cellText)
{
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" class=\"grid\">");
    for (int row = 0; row < 3; ++row) {
        out += QStringLiteral("<tr>");
        for (int column = 0; column < 3; ++column)
            out += QStringLiteral("<td width=\"24\" align=\"center\">%1</td>").arg(cellText(chart::digitAt({column, row})));
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QString chartHtml(const reading::Reading &reading)
{
    const chart::Chart &chart = reading.chart;
    QString out = QStringLiteral("<p>Цифры даты: %1<br>Второй ряд: %2</p>")
                      .arg(html(chart.digits), html(chart.row()));
    // As in plainText, a chart that is not ok shows only its failure, with no grids, totals or
    // caveat.
    if (!chart.ok()) {
        out += QStringLiteral("<p><b>%1</b><br>%2</p>")
                   .arg(html(reference::failureMessage(chart)), html(reference::failureExplanation(chart)));
        return out;
    }
    // Two grids side by side with an arrow between: each digit's place, then how many times the
    // date holds it; the totals follow in a third cell.
    const QString layout = grid([](int digit) { return QString::number(digit); });
    const QString counts = grid([&chart](int digit) { return QString::number(chart.counts[static_cast<std::size_t>(digit - 1)]); });
    QString totals;
    for (const reading::TotalLine &line : reading::totalLines(chart))
        totals += QStringLiteral("%1: %2<br>").arg(html(line.name)).arg(line.value);
    out += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td valign=\"middle\">%1</td><td valign=\"middle\" width=\"48\" align=\"center\"><b>--&gt;</b></td>"
                          "<td valign=\"middle\">%2</td><td width=\"32\"></td><td valign=\"middle\">%3</td>"
                          "</tr></table>")
               .arg(layout, counts, totals);
    out += QStringLiteral("<p><i>%1</i></p>").arg(html(reading::caveat()));
    return out;
}

} // namespace

QString readingHtml(const reading::Reading &reading)
{
    QString out = QStringLiteral("<html><body><h1>%1</h1>").arg(html(reading::title(reading)));
    out += chartHtml(reading);
    for (const reading::Section &section : reading.sections) {
        out += QStringLiteral("<h2>%1</h2>").arg(html(section.heading));
        if (section.missing) {
            // Names the same file that plainText names for a missing text.
            out += QStringLiteral("<p><i>Текст %1 не найден в папке data.</i></p>")
                       .arg(html(reference::fileName(reference::ReferenceCatalogue[section.item].tail)));
        }
        for (const reading::Paragraph &paragraph : section.paragraphs) {
            // Preformatted paragraphs go in pre, keeping their line breaks and indentation; the
            // others go in p, where the text is reflowed to the width.
            if (paragraph.preformatted)
                out += QStringLiteral("<pre>%1</pre>").arg(html(paragraph.text));
            else
                out += QStringLiteral("<p>%1</p>").arg(html(paragraph.text));
        }
    }
    return out + QStringLiteral("</body></html>");
}

void setReadingDocument(QTextDocument *document, const reading::Reading &reading)
{
    // setHtml replaces the document's whole content with the reading.
    document->setHtml(readingHtml(reading));
}
