// SPDX-License-Identifier: GPL-3.0-or-later
// What the real main window tells a screen reader of its chart, read through
// Qt's accessibility interfaces (the ones AT-SPI and UI Automation read):
// the grids' names, each cell's digit, count and reading, the totals and
// the rows of digits with their captions.
#include "chart_accessibility.h"
#include "date_picker.h"
#include "tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The value labels in the order rows 1/2/3, columns 1/2/3, rising,
// falling, after the date's digits and the second row; with their captions.
constexpr const char *kValues[10][2] = {
    {"Label1", "Label20"}, {"Label2", "Label21"}, {"Label9", "Label12"}, {"Label7", "Label13"},
    {"Label11", "Label14"}, {"Label4", "Label15"}, {"Label5", "Label16"}, {"Label6", "Label17"},
    {"Label8", "Label18"}, {"Label10", "Label19"},
};

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

// The names of a grid's cells, by digit 1..9 (the square's order:
// 1 4 7 / 2 5 8 / 3 6 9).
QStringList cellNames(QTableWidget *grid)
{
    QAccessibleTableInterface *table = accessible(grid)->tableInterface();
    Q_ASSERT(table);
    QStringList names;
    for (int digit = 1; digit <= 9; ++digit) {
        QAccessibleInterface *cell = table->cellAt((digit - 1) % 3, (digit - 1) / 3);
        names << (cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)"));
    }
    return names;
}

QStringList numbered(const QString &text)
{
    QStringList names;
    for (int digit = 1; digit <= 9; ++digit)
        names << QString::number(digit) + QStringLiteral(": ") + text;
    return names;
}

} // namespace

class ChartAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countInWords_data();
    void countInWords();
    void chartReads_data();
    void chartReads();
    void gridsAndCaptions();

private:
    QLabel *label(const char *name) const { return m_form->findChild<QLabel *>(QLatin1String(name)); }
    QTableWidget *grid(const char *name) const { return m_form->findChild<QTableWidget *>(QLatin1String(name)); }
    void chart(const QString &dateText);

    TForm1 *m_form = nullptr;
    // Closes the error box of a date with no chart, as a user would.
    QTimer m_answerErrors;
};

void ChartAccessibilityTest::init()
{
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_answerErrors.setInterval(20);
    connect(&m_answerErrors, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    m_answerErrors.start();
}

void ChartAccessibilityTest::cleanup()
{
    m_answerErrors.stop();
    m_answerErrors.disconnect();
    delete m_form;
    m_form = nullptr;
}

// The window charts the text as the user's change of the date gives it.
void ChartAccessibilityTest::chart(const QString &dateText)
{
    m_form->setDateTextSource([text = dateText.toStdString()](QDate) { return text; });
    QTest::keyClick(m_form->findChild<DatePicker *>(QStringLiteral("Date")), Qt::Key_Up);
}

void ChartAccessibilityTest::countInWords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("words");

    QTest::newRow("none") << 0 << "нет";
    QTest::newRow("one") << 1 << "один раз";
    QTest::newRow("two") << 2 << "два раза";
    QTest::newRow("four") << 4 << "четыре раза";
    QTest::newRow("five") << 5 << "пять раз";
    QTest::newRow("eleven") << 11 << "одиннадцать раз";
    QTest::newRow("twelve") << 12 << "двенадцать раз";
    QTest::newRow("nineteen") << 19 << "девятнадцать раз";
    QTest::newRow("twenty-one") << 21 << "21 раз";
    QTest::newRow("twenty-two") << 22 << "22 раза";
    QTest::newRow("hundred and twelve") << 112 << "112 раз";
}

void ChartAccessibilityTest::countInWords()
{
    QFETCH(int, count);
    QFETCH(QString, words);
    QCOMPARE(ChartAccessibility::countInWords(count), words);
}

void ChartAccessibilityTest::chartReads_data()
{
    QTest::addColumn<QString>("date"); // none: the window as it starts
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("values");

    const auto totals = [](const char *rowsColumnsDiagonals) {
        const QStringList figures = QString::fromLatin1(rowsColumnsDiagonals).split(u' ');
        const QStringList captions = {"Строка 1",  "Строка 2",  "Строка 3",    "Столбец 1",  "Столбец 2",
                                      "Столбец 3", "Диаг. восх.", "Диаг. спад."};
        QStringList names;
        for (qsizetype i = 0; i < captions.size(); ++i)
            names << captions[i] + QStringLiteral(": ") + figures[i];
        return names;
    };

    QTest::newRow("start-up") << QString() << numbered(QStringLiteral("нет данных"))
                              << QStringList{"Цифры даты: нет данных", "Второй ряд: нет данных"}
                                     + totals("0 0 0 0 0 0 0 0");
    QTest::newRow("05.10.1985") << "05.10.1985"
                                << QStringList{"1: шесть раз, Шесть и более", "2: один раз, Одна", "3: нет, Нет",
                                               "4: нет, Нет", "5: два раза, Две", "6: нет, Нет", "7: нет, Нет",
                                               "8: один раз, Одна", "9: три раза, Три и более"}
                                << QStringList{"Цифры даты: 511985", "Второй ряд: 29111910"}
                                       + totals("6 4 3 7 2 4 2 11");
    // No ones and no nines: they have no text of their own for none.
    QTest::newRow("22.02.2000, no ones") << "22.02.2000"
                                         << QStringList{"1: нет", "2: четыре раза, Четыре и более", "3: нет, Нет",
                                                        "4: два раза, Две и более", "5: нет, Нет", "6: нет, Нет",
                                                        "7: нет, Нет", "8: два раза, Две и более", "9: нет"}
                                         << QStringList{"Цифры даты: 2222", "Второй ряд: 8844"}
                                                + totals("2 6 0 4 2 2 0 0");
    QTest::newRow("01.01.2000") << "01.01.2000"
                                << QStringList{"1: два раза, Две", "2: три раза, Три", "3: нет, Нет",
                                               "4: два раза, Две и более", "5: нет, Нет", "6: нет, Нет",
                                               "7: нет, Нет", "8: нет, Нет", "9: нет"}
                                << QStringList{"Цифры даты: 112", "Второй ряд: 4422"} + totals("4 3 0 5 2 0 0 2");
    // The second row as far as it got; the grid and the totals as at
    // start-up, none of the chart before it.
    QTest::newRow("09.01.2000, no chart") << "09.01.2000" << numbered(QStringLiteral("нет данных"))
                                          << QStringList{"Цифры даты: 912", "Второй ряд: 123-6"}
                                                 + totals("0 0 0 0 0 0 0 0");
}

void ChartAccessibilityTest::chartReads()
{
    QFETCH(QString, date);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, values);

    if (!date.isEmpty()) {
        chart(QStringLiteral("03.01.2000")); // a chart before, which must not show through
        chart(date);
    }
    QCOMPARE(cellNames(grid("matr")), cells);
    QStringList names;
    for (const auto &[value, caption] : kValues)
        names << accessible(label(value))->text(QAccessible::Name);
    QCOMPARE(names, values);
    // The layout grid reads its digits whatever the date.
    QCOMPARE(cellNames(grid("StringGrid1")), QString("1 2 3 4 5 6 7 8 9").split(u' '));
}

void ChartAccessibilityTest::gridsAndCaptions()
{
    QCOMPARE(accessible(grid("StringGrid1"))->text(QAccessible::Name), QStringLiteral("Расположение цифр"));
    QCOMPARE(accessible(grid("matr"))->text(QAccessible::Name), QStringLiteral("Квадрат"));

    // The hidden headers say nothing.
    for (const char *name : {"StringGrid1", "matr"}) {
        QAccessibleInterface *table = accessible(grid(name));
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface *child = table->child(i);
            QVERIFY(child);
            if (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader)
                QVERIFY2(child->text(QAccessible::Name).isEmpty(), qPrintable(child->text(QAccessible::Name)));
        }
    }

    // Each caption labels its value, both ways; the texts shown stay.
    for (const auto &[valueName, captionName] : kValues) {
        QLabel *value = label(valueName);
        QLabel *caption = label(captionName);
        const auto labelledBy = accessible(value)->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), caption);
        const auto labelFor = accessible(caption)->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.first().first->object(), value);
        QCOMPARE(accessible(caption)->text(QAccessible::Name), caption->text());
    }
    QCOMPARE(label("Label20")->text(), QStringLiteral("Цифры даты:"));
    QCOMPARE(label("Label1")->text(), QStringLiteral("???"));
}

QTEST_MAIN(ChartAccessibilityTest)
#include "tst_chart_accessibility.moc"
