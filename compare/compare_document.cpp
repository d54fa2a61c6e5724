// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_document.h"

#include "reference/chart_readings.h"
#include "reference/reference_catalogue.h"

namespace {

// Texts from charts and the catalogue are taken as UTF-8 and escaped, so a "<" or "&" in a date or
// message shows as itself.
QString html(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Only positive values get a sign added: 3 gives "+3", 0 gives "0", -2 gives "-2".
QString signedNumber(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// A square in the main window's arrangement; a count that differs from the
// other date's in bold with a star, so that it shows on paper in black and
// white as well.
QString square(const compare::Comparison &c, std::size_t position)
{
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (int row = 0; row < 3; ++row) {
        out += QStringLiteral("<tr>");
        for (int column = 0; column < 3; ++column) {
            // digitAt gives a digit 1 to 9 for a cell; less one, it is the index into counts, so
            // cells follow the window's layout, not index order.
            const auto digit = static_cast<std::size_t>(chart::digitAt({column, row}) - 1);
            const QString count = QString::number(c.charts[position].counts[digit]);
            // The differs flag comes from the comparison, not from one chart, so both squares mark
            // the same cells.
            out += c.counts[digit].differs() ? QStringLiteral("<td width=\"28\" align=\"center\"><b>%1*</b></td>").arg(count)
                                             : QStringLiteral("<td width=\"28\" align=\"center\">%1</td>").arg(count);
        }
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QString totalsTable(const compare::Comparison &c)
{
    QString out = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr><th></th><th>Первая</th>"
                                 "<th>Вторая</th><th>Разница</th></tr>");
    // Only entries of Kind::Line make rows, in catalogue order, each taking its totals from
    // c.totals by its line index.
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (entry.meaning.kind != reference::Kind::Line)
            continue;
        const compare::Pair &pair = c.totals[static_cast<std::size_t>(entry.meaning.line)];
        QString cells = QStringLiteral("<td>%1</td><td align=\"center\">%2</td><td align=\"center\">%3</td>"
                                       "<td align=\"center\">%4</td>")
                            .arg(html(entry.meaning.lineName))
                            .arg(pair.first)
                            .arg(pair.second)
                            .arg(signedNumber(pair.difference()));
        // A total that differs has its whole row in bold.
        if (pair.differs())
            cells = QStringLiteral("<b>%1</b>").arg(cells);
        out += QStringLiteral("<tr>%1</tr>").arg(cells);
    }
    return out + QStringLiteral("</table>");
}

} // namespace

QString comparisonTitle(const compare::Comparison &c)
{
    // Both date texts are escaped before going into the title.
    return QStringLiteral("Сравнение %1 и %2").arg(html(c.dateTexts[0]), html(c.dateTexts[1]));
}

QString marriageHtml(const compare::Comparison &c, const reading::TextReader &read)
{
    // Without a square for both dates there is nothing to compare: one note, and the marriage text
    // is never read.
    if (!c.compared()) {
        return QStringLiteral("<p>Суммы сравниваются, когда квадрат есть у обеих дат.</p>");
    }
    // The file name is the one the catalogue gives the marriage item, looked up through its tail.
    const std::string_view fileName =
        reference::fileName(reference::ReferenceCatalogue[reference::textItem(reference::Kind::Marriage)].tail);
    const std::optional<std::string> text = read(fileName);
    // A missing text leaves the list of paragraphs empty, so every heading below is still written,
    // with no paragraph under it.
    const std::vector<reading::Paragraph> paragraphs = text ? reading::paragraphs(*text) : std::vector<reading::Paragraph>();
    QString out;
    if (!text)
        out += QStringLiteral("<p><i>Текст %1 не найден в папке data.</i></p>").arg(html(fileName));
    for (const compare::MarriageComparison &m : c.marriage) {
        // As virdana-chart --compare writes it.
        out += QStringLiteral("<h3>%1 (%2): %3 и %4, разница %5 — %6</h3>")
                   .arg(html(compare::totalName(m.total)), html(compare::totalDigits(m.total)))
                   .arg(m.values.first)
                   .arg(m.values.second)
                   .arg(signedNumber(m.values.difference()), html(m.conditionText()));
        // A paragraph index past the end of the text's paragraphs leaves the heading alone.
        if (m.paragraph < paragraphs.size())
            out += QStringLiteral("<p>%1</p>").arg(html(paragraphs[m.paragraph].text));
    }
    return out;
}

QString comparisonHtml(const compare::Comparison &c, const reading::TextReader &read)
{
    // comparisonTitle has already escaped the dates, so the title goes in as it is.
    QString out = QStringLiteral("<html><body><h1>%1</h1>").arg(comparisonTitle(c));
    static const QString kPositions[] = {QStringLiteral("Первая дата"), QStringLiteral("Вторая дата")};
    // Both dates get their lines even when one chart failed; the failures follow below.
    for (std::size_t position = 0; position < 2; ++position) {
        const chart::Chart &chart = c.charts[position];
        out += QStringLiteral("<p><b>%1: %2</b><br>Цифры даты: %3<br>Второй ряд: %4</p>")
                   .arg(kPositions[position], html(c.dateTexts[position]), html(chart.digits), html(chart.row()));
    }
    // failure.position indexes kPositions, so it must be 0 or 1.
    for (const compare::Failure &failure : c.failures) {
        out += QStringLiteral("<p>%1: %2 %3</p>")
                   .arg(kPositions[static_cast<std::size_t>(failure.position)], html(failure.message),
                        html(failure.explanation));
    }
    // The squares and the totals need both charts, so they appear only once a comparison was made.
    if (c.compared()) {
        out += QStringLiteral("<p>Счёт цифры, который у двух дат различается, выделен и отмечен звёздочкой.</p>"
                              "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td>%1</td><td width=\"32\"></td>"
                              "<td>%2</td><td width=\"32\"></td><td>%3</td></tr></table>")
                   .arg(square(c, 0), square(c, 1), totalsTable(c));
        out += QStringLiteral("<h2>Стабильность брака</h2>");
    }
    // marriageHtml writes its own note when nothing was compared, so it is called either way.
    out += marriageHtml(c, read);
    return out + QStringLiteral("</body></html>");
}
