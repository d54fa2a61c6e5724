// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_catalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <map>

using reference::CatalogueEntry;
using reference::ReferenceCatalogue;

namespace {

// Builds the QString from the view's pointer and length, so a view that is not null-terminated
// still converts exactly, decoding it as UTF-8.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps catalogue order, which matters because itemsInMenuOrder compares the joined names as one
// string.
QStringList components(bool submenus)
{
    QStringList names;
    for (const CatalogueEntry &entry : ReferenceCatalogue) {
        if (entry.isSubmenu == submenus)
            names << q(entry.component);
    }
    return names;
}

// Linear scan that returns the first entry with this component, or nullptr when none matches;
// callers check it with QVERIFY before dereferencing.
const CatalogueEntry *find(const QString &component)
{
    for (const CatalogueEntry &entry : ReferenceCatalogue) {
        if (q(entry.component) == component)
            return &entry;
    }
    return nullptr;
}

} // namespace

class ReferenceCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void itemsInMenuOrder();
    void digitMenus_data();
    void digitMenus();
    void otherMenus_data();
    void otherMenus();
    void everyTextIsShipped();
    void wholeDocumentHoldsEveryText();
};

// Both lists come from one pass over the catalogue, so moving any entry fails here even when every
// entry's fields are still right.
void ReferenceCatalogueTest::itemsInMenuOrder()
{
    QCOMPARE(components(true).join(u' '), QStringLiteral("N11 N21 N31 N41 N51 N61 N71 N81 N91"));
    QCOMPARE(components(false).join(u' '),
             QStringLiteral("N48 N7 N8 N9 N10 N12 N13 N49 N14 N15 N16 N17 N18 N50 N19 N20 N22 N23 N24 "
                            "N52 N25 N26 N27 N53 N28 N29 N30 N32 N54 N33 N34 N35 N36 N55 N37 N38 N39 N40 "
                            "N56 N42 N43 N44 N57 N45 N46 N47 N1471 N2581 N3691 N1231 N4561 N7891 N58 N1591 "
                            "N62 N63 Y2K1 N64"));
    // The 58 items include the whole-document item, so wholeDocumentHoldsEveryText expects 57
    // texts.
    QCOMPARE(components(false).size(), 58);
}

// The digit menus follow one rule: "Характеристика" opens <digit>c.txt, and
// each count item <digit><count>.txt, the last one "... и более".
void ReferenceCatalogueTest::digitMenus_data()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("caption");
    // firstCount and lastCount index the count words in digitMenus; row "1" runs 1..6, giving Одна
    // through Шесть и более after Характеристика.
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("lastCount");

    QTest::newRow("1") << "N11" << "1 - характер" << 1 << 6;
    QTest::newRow("2") << "N21" << "2 - энергия" << 0 << 4;
    QTest::newRow("3") << "N31" << "3 - интерес к наукам" << 0 << 4;
    QTest::newRow("4") << "N41" << "4 - здоровье" << 0 << 2;
    QTest::newRow("5") << "N51" << "5 - логика и интуиция" << 0 << 3;
    QTest::newRow("6") << "N61" << "6 - физический труд" << 0 << 3;
    QTest::newRow("7") << "N71" << "7 - везение" << 0 << 3;
    QTest::newRow("8") << "N81" << "8 - чувство долга" << 0 << 2;
    QTest::newRow("9") << "N91" << "9 - память/ясновидение" << 1 << 3;
}

void ReferenceCatalogueTest::digitMenus()
{
    QFETCH(QString, submenu);
    QFETCH(QString, caption);
    QFETCH(int, firstCount);
    QFETCH(int, lastCount);

    const CatalogueEntry *menu = find(submenu);
    QVERIFY(menu && menu->isSubmenu);
    QCOMPARE(q(menu->parent), QStringLiteral("N3"));
    QCOMPARE(q(menu->caption), caption);

    // The digit is the caption's first character, so every caption must start with its digit. For
    // N41 (0..2) this expects "Характеристика \data\4c.txt", "Нет \data\40.txt", "Одна
    // \data\41.txt" and "Две и более \data\42.txt".
    const QString digit = caption.left(1);
    QStringList expected{QStringLiteral("Характеристика \\data\\") + digit + QStringLiteral("c.txt")};
    // The list is indexed by the count itself, so lastCount must stay within 0..6.
    const QStringList counts{"Нет", "Одна", "Две", "Три", "Четыре", "Пять", "Шесть"};
    for (int count = firstCount; count <= lastCount; ++count) {
        const QString words = counts[count] + (count == lastCount ? QStringLiteral(" и более") : QString());
        expected << words + QStringLiteral(" \\data\\") + digit + QString::number(count) + QStringLiteral(".txt");
    }
    QStringList actual;
    // Only items directly under this submenu, in catalogue order, so an extra, missing or
    // reordered item makes the lists differ.
    for (const CatalogueEntry &entry : ReferenceCatalogue) {
        if (!entry.isSubmenu && q(entry.parent) == submenu)
            actual << q(entry.caption) + u' ' + q(entry.tail);
    }
    QCOMPARE(actual, expected);
}

void ReferenceCatalogueTest::otherMenus_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tail");

    QTest::newRow("N1471") << "N1471" << "N4" << "Первая - 1, 4, 7 - целеустремленность" << "\\data\\r1.txt";
    QTest::newRow("N2581") << "N2581" << "N4" << "Вторая - 2, 5, 8 - качество семьянина" << "\\data\\r2.txt";
    QTest::newRow("N3691") << "N3691" << "N4" << "Третья - 3, 6, 9 - стабильность" << "\\data\\r3.txt";
    QTest::newRow("N1231") << "N1231" << "N5" << "Первый - 1, 2, 3 - самооценка" << "\\data\\c1.txt";
    QTest::newRow("N4561") << "N4561" << "N5" << "Второй - 4, 5, 6 - обеспечение семьи" << "\\data\\c2.txt";
    QTest::newRow("N7891") << "N7891" << "N5" << "Третий - 7, 8, 9 - сила таланта" << "\\data\\c3.txt";
    QTest::newRow("N58") << "N58" << "N6" << "Восходящая - 3, 5, 7 - плотская" << "\\data\\du.txt";
    QTest::newRow("N1591") << "N1591" << "N6" << "Спадающая - 1, 5, 9 - духовная" << "\\data\\dd.txt";
    QTest::newRow("N62") << "N62" << "N59" << "Теория" << "\\data\\th.txt";
    QTest::newRow("N63") << "N63" << "N59" << "Стабильность брака" << "\\data\\fam.txt";
    QTest::newRow("Y2K1") << "Y2K1" << "N59" << "Даты после Y2K" << "\\data\\y2k.txt";
    QTest::newRow("N64") << "N64" << "N59" << "Весь документ" << "\\data\\vrd.txt";
}

void ReferenceCatalogueTest::otherMenus()
{
    QFETCH(QString, component);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, tail);

    // QVERIFY ends the row before the null entry could be dereferenced.
    const CatalogueEntry *entry = find(component);
    QVERIFY(entry && !entry->isSubmenu);
    QCOMPARE(q(entry->parent), menu);
    QCOMPARE(q(entry->caption), caption);
    QCOMPARE(q(entry->tail), tail);
}

void ReferenceCatalogueTest::everyTextIsShipped()
{
    // VIRDANA_DATA_DIR is a build-time definition; each item's file name is taken from its tail by
    // reference::fileName.
    const QDir data(QStringLiteral(VIRDANA_DATA_DIR));
    for (const CatalogueEntry &entry : ReferenceCatalogue) {
        if (entry.isSubmenu)
            continue;
        QFile file(data.filePath(q(reference::fileName(entry.tail))));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        // Over 400 bytes, decodable as UTF-8 without error, and holding four lowercase Cyrillic
        // letters in a row: an empty or short file fails, and one in another Cyrillic encoding
        // would usually fail the decoder.
        QVERIFY2(bytes.size() > 400, qPrintable(file.fileName()));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY2(!utf8.hasError(), qPrintable(file.fileName()));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[а-яё]{4}"))), qPrintable(file.fileName()));
    }
}

// The whole document: its title, a table of contents, the theory, then every
// other text in menu order, each under its own heading alone.
void ReferenceCatalogueTest::wholeDocumentHoldsEveryText()
{
    const QDir data(QStringLiteral(VIRDANA_DATA_DIR));
    QFile whole(data.filePath(QStringLiteral("vrd.txt")));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(whole.readAll());

    // The theory leads the whole document, so it goes first here and is skipped in the loop, as is
    // the whole-document item itself.
    const QString theoryTail = QStringLiteral("\\data\\th.txt");
    QStringList tails{theoryTail};
    for (const CatalogueEntry &entry : ReferenceCatalogue) {
        if (!entry.isSubmenu && entry.tail != reference::kWholeDocumentTail && q(entry.tail) != theoryTail)
            tails << q(entry.tail);
    }
    QCOMPARE(tails.size(), 57);

    QVERIFY(document.startsWith(QStringLiteral("Вирдана. Справочник по квадрату Пифагора\n")));
    // contents moves forward through the table of contents and position through the sections; each
    // search starts where the last one ended, which is what enforces the order.
    qsizetype contents = document.indexOf(QStringLiteral("\nСодержание\n"));
    QVERIFY(contents > 0);
    qsizetype position = contents;
    qsizetype firstSection = -1;
    for (const QString &tail : tails) {
        QFile file(data.filePath(tail.mid(tail.lastIndexOf(u'\\') + 1)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll()).trimmed();
        // A text's first line is its heading; the rest, trimmed, is its body, which must not be
        // empty.
        const QString heading = text.section(u'\n', 0, 0);
        const QString body = text.section(u'\n', 1).trimmed();
        QVERIFY2(!body.isEmpty(), qPrintable(file.fileName()));

        // Table-of-contents lines are indented by four spaces and start the search at the previous
        // match.
        contents = document.indexOf(QStringLiteral("\n    ") + heading + u'\n', contents);
        QVERIFY2(contents > 0, qPrintable(file.fileName())); // listed, and in order

        // One heading and its underline, then the text without its own heading.
        const QString section = u'\n' + heading + u'\n' + QString(heading.size(), u'=') + QStringLiteral("\n\n") + body + u'\n';
        // The underline has one '=' per heading character, so "Теория" gets six.
        const qsizetype found = document.indexOf(section, position);
        QVERIFY2(found > position, qPrintable(file.fileName())); // present, and in order
        if (firstSection < 0)
            firstSection = found;
        position = found + section.size();
    }
    // Every heading was found in the table of contents before the first section began.
    QVERIFY(contents < firstSection); // the whole table of contents comes first
    // The last section must end the document exactly, so nothing may follow its body's newline.
    QCOMPARE(document.size(), position);
}

QTEST_GUILESS_MAIN(ReferenceCatalogueTest)
#include "tst_reference_catalogue.moc"
