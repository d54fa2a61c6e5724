// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every text of the windows whole at the scale factors a user may choose
// (QT_SCALE_FACTOR) and with a larger application font, on a real X server
// (tests/x11/run_under_x.sh --window-manager).
//
// The scale factor is read once, when the application object is made; so
// each row of the table starts this program again as a child process with
// the factor in its environment, and that child measures the real windows.
#include "date_picker.h"
#include "date_picking.h"
#include "program_parts.h"
#include "program_style.h"
#include "string_grid.h"
#include "taboutbox.h"
#include "tform1.h"
#include "x_session.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cstring>
#include <vector>

namespace {

QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\" at (%3,%4 %5×%6)")
        .arg(widget->objectName(), text)
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// What the label's text needs against the room it is drawn in; empty when
// it fits.
QString labelTextCut(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics = label->fontMetrics();
    QSize needed;
    if (label->wordWrap()) {
        // As many lines as the width makes of it, each a line high.
        needed = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), Qt::TextWordWrap | label->alignment(),
                                      label->text())
                     .size();
    } else {
        needed = metrics.size(Qt::TextSingleLine, label->text());
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 needs %2×%3 in %4×%5 (font %6 %7 pt)")
        .arg(describe(label))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(label->fontInfo().family())
        .arg(label->font().pointSizeF());
}

// Every visible child of `parent` lies inside it, and none on another.
QStringList crowding(const QWidget *parent)
{
    QStringList problems;
    std::vector<const QWidget *> children;
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(parent))
            continue;
        if (!parent->rect().contains(child->geometry()))
            problems << QStringLiteral("%1 reaches out of %2 (%3×%4)")
                            .arg(describe(child), parent->objectName())
                            .arg(parent->width())
                            .arg(parent->height());
        for (const QWidget *other : children) {
            if (child->geometry().intersects(other->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(describe(child), describe(other));
        }
        children.push_back(child);
    }
    return problems;
}

QStringList cutLabels(const QWidget *window)
{
    QStringList problems;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window))
            continue;
        if (const QString cut = labelTextCut(label); !cut.isEmpty())
            problems << cut;
    }
    return problems;
}

// The box around the pixels of the text, drawn in pure red for the purpose.
QRect redInk(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() - qMax(pixel.green(), pixel.blue()) > 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The picker's text as the picker draws it at a size, in device pixels.
QRect pickerTextInk(DatePicker *picker, QSize size)
{
    const QSize real = picker->size();
    const QPalette palette = picker->palette();
    QPalette red = palette;
    red.setColor(QPalette::Text, Qt::red);
    red.setColor(QPalette::HighlightedText, Qt::red);
    red.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    picker->setPalette(red);
    picker->resize(size);
    const QImage image = picker->grab().toImage();
    picker->resize(real);
    picker->setPalette(palette);
    return redInk(image);
}

} // namespace

// The checks, made in the child process on the windows at its scale.
class TextsFitTest : public QObject {
    Q_OBJECT

public:
    explicit TextsFitTest(double fontScale) : m_fontScale(fontScale) {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowTexts_data();
    void mainWindowTexts();
    void datePickerShowsLongestDate();
    void menuBarTitlesFit();
    void aboutBoxTexts();

private:
    DatePicker *picker() const { return m_form->findChild<DatePicker *>(QStringLiteral("Date")); }
    void chart(QDate date);

    double m_fontScale;
    TForm1 *m_form = nullptr;
    TAboutBox *m_box = nullptr;
};

void TextsFitTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(x_session::waitForWindowManager(), "no window manager came up");
    QApplication::setStyle(new ProgramStyle);
    if (m_fontScale != 1.0) {
        // As a desktop's font setting reaches the program: the application
        // font, before any window is made.
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * m_fontScale);
        QApplication::setFont(larger);
    }
    m_form = new TForm1;
    attachReferenceTexts(*m_form);
    m_box = new TAboutBox;
    m_form->setAboutBox(m_box);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));

    // The factor asked for is the one the window is drawn at.
    bool given = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    QCOMPARE(m_form->devicePixelRatio(), given ? factor : 1.0);
}

void TextsFitTest::cleanupTestCase()
{
    delete m_box;
    delete m_form;
}

void TextsFitTest::chart(QDate date)
{
    // A change made by the user charts; one from the program does not.
    test_support::pickAsUser(picker(), date);
}

void TextsFitTest::mainWindowTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("start-up texts") << QDate();
    QTest::newRow("05.10.1985") << QDate(1985, 10, 5);
    // Eight digits in the second row, two in a total.
    QTest::newRow("29.11.1999") << QDate(1999, 11, 29);
    // A date with no chart.
    QTest::newRow("09.01.2000") << QDate(2000, 1, 9);
}

void TextsFitTest::mainWindowTexts()
{
    QFETCH(QDate, date);
    if (date.isValid())
        chart(date);
    QWidget *client = m_form->centralWidget();
    QVERIFY2(client->size().expandedTo(client->minimumSize()) == client->size(), "the menu bar squeezes the layout");
    QStringList problems = cutLabels(m_form) + crowding(client);
    // The counts in the grids' cells, from the cell's corner as drawn.
    for (const StringGrid *grid : client->findChildren<StringGrid *>()) {
        const QFontMetrics metrics = grid->fontMetrics();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem *item = grid->item(row, column);
                if (!item || item->text().isEmpty())
                    continue;
                const QSize needed = metrics.size(Qt::TextSingleLine, item->text())
                    + QSize(StringGrid::kTextOffset, StringGrid::kTextOffset);
                const QRect cell = grid->visualItemRect(item);
                if (needed.width() > cell.width() || needed.height() > cell.height()
                    || !grid->viewport()->rect().contains(cell))
                    problems << QStringLiteral("%1 cell %2,%3 \"%4\" needs %5×%6 in %7×%8")
                                    .arg(grid->objectName())
                                    .arg(column)
                                    .arg(row)
                                    .arg(item->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(cell.width())
                                    .arg(cell.height());
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TextsFitTest::datePickerShowsLongestDate()
{
    // The widest text the picker shows: each day from the 10th on of each
    // month, as the month's name differs in width, and so may the digits.
    DatePicker *date = picker();
    const QDate before = date->date();
    QDate widest;
    int widestAdvance = 0;
    for (QDate day(2000, 1, 10); day.year() == 2000; day = day.addDays(1)) {
        if (day.day() < 10)
            continue;
        date->setDate(day);
        if (const int advance = date->fontMetrics().horizontalAdvance(date->text()); advance > widestAdvance) {
            widest = day;
            widestAdvance = advance;
        }
    }
    date->setDate(widest);
    // The text drawn at the picker's size against the same drawn with room
    // to spare both ways: cut off, it would be smaller. Taller by 8, the text
    // comes 4 lower, whole device pixels at every factor tested.
    const QRect drawn = pickerTextInk(date, date->size());
    const QRect free = pickerTextInk(date, date->size() + QSize(400, 8));
    const QString text = date->text();
    date->setDate(before);
    QVERIFY(!free.isEmpty());
    QVERIFY2(drawn.size() == free.size(),
             qPrintable(QStringLiteral("\"%1\" drawn %2×%3 device pixels in %4×%5, whole %6×%7")
                            .arg(text)
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(date->width())
                            .arg(date->height())
                            .arg(free.width())
                            .arg(free.height())));
}

void TextsFitTest::menuBarTitlesFit()
{
    QMenuBar *bar = m_form->menuBar();
    QVERIFY(bar->isVisible());
    QVERIFY(m_form->rect().contains(bar->geometry()));
    // Titles that find no room go behind the overflow button.
    const auto *overflow = bar->findChild<QToolButton *>();
    QVERIFY2(!overflow || !overflow->isVisible(), "the menu bar overflows");
    QStringList problems;
    int titles = 0;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        ++titles;
        const QRect place = bar->actionGeometry(action);
        const QSize needed = bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
        if (!bar->rect().contains(place) || needed.width() > place.width() || needed.height() > place.height())
            problems << QStringLiteral("\"%1\" needs %2×%3 at (%4,%5 %6×%7) in a bar of %8×%9")
                            .arg(action->text())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(bar->width())
                            .arg(bar->height());
    }
    QVERIFY(titles >= 6);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TextsFitTest::aboutBoxTexts()
{
    m_form->findChild<QAction *>(QStringLiteral("N65"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QCOMPARE(m_box->devicePixelRatio(), m_form->devicePixelRatio());
    QStringList problems = cutLabels(m_box) + crowding(m_box);
    for (const QWidget *panel : m_box->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const QLabel *>(panel))
            problems += crowding(panel);
    }
    for (const QPushButton *button : m_box->findChildren<QPushButton *>()) {
        // The room the style leaves for the caption inside the button's edge.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            problems << QStringLiteral("%1 needs %2×%3 in %4×%5")
                            .arg(describe(button))
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height());
    }
    m_box->hide();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The table of scales, each measured by a child process of its own.
class ScaledTextsTest : public QObject {
    Q_OBJECT

private slots:
    void textsWhole_data();
    void textsWhole();
};

void ScaledTextsTest::textsWhole_data()
{
    QTest::addColumn<QString>("scaleFactor");
    QTest::addColumn<QString>("fontScale");
    QTest::newRow("100 %") << QStringLiteral("1") << QStringLiteral("1");
    QTest::newRow("125 %") << QStringLiteral("1.25") << QStringLiteral("1");
    QTest::newRow("150 %") << QStringLiteral("1.5") << QStringLiteral("1");
    QTest::newRow("200 %") << QStringLiteral("2") << QStringLiteral("1");
    QTest::newRow("font 1.5 times") << QStringLiteral("1") << QStringLiteral("1.5");
}

void ScaledTextsTest::textsWhole()
{
    QFETCH(QString, scaleFactor);
    QFETCH(QString, fontScale);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    // Only the factor asked for: no per-screen factors or font resolution
    // from the caller's session.
    for (const char *other : {"QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        environment.remove(QLatin1String(other));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), fontScale});
    QVERIFY2(child.waitForFinished(60000), "the measuring run did not end");
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String(" 0 failed, 0 skipped")), qPrintable(output));
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0) {
        const double fontScale = QByteArray(argv[2]).toDouble();
        int applicationArgc = 1;
        QApplication application(applicationArgc, argv);
        TextsFitTest test(fontScale);
        return QTest::qExec(&test, QStringList{QString::fromLocal8Bit(argv[0])});
    }
    QCoreApplication application(argc, argv);
    ScaledTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_texts.moc"
