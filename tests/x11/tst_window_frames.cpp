// SPDX-License-Identifier: GPL-3.0-or-later
//
// The windows as they come out on a real X server under a window manager
// (tests/x11/run_under_x.sh --window-manager): where their frames land, and
// the grids' pixels as the server shows them.
#include "string_grid.h"
#include "taboutbox.h"
#include "tform1.h"
#include "x_session.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

// Where a window's frame was when the window first came on screen.
class FirstExposure : public QObject {
public:
    explicit FirstExposure(QWidget *window) : m_window(window) {}
    bool seen = false;
    QRect frame;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            seen = true;
            frame = m_window->frameGeometry();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

QPoint centredFrame(const QWidget *window)
{
    const QRect desktop = window->screen()->virtualGeometry();
    const QSize frame = window->frameGeometry().size();
    return {qMax(0, (desktop.width() - frame.width()) / 2), qMax(0, (desktop.height() - frame.height()) / 2)};
}

// Lengths of the runs of equal pixels along a line of the image.
std::vector<int> runs(const QImage &image, QPoint from, QPoint step, int count)
{
    std::vector<int> lengths;
    QRgb last = 0;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(from + step * i);
        if (lengths.empty() || pixel != last)
            lengths.push_back(0);
        ++lengths.back();
        last = pixel;
    }
    return lengths;
}

// The smallest rectangle holding every pixel that differs from `background`.
QRect ink(const QImage &image, QRect area, QRgb background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x - area.left(), y - area.top(), 1, 1);
        }
    }
    return box;
}

} // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framesCentredWithoutJump_data();
    void framesCentredWithoutJump();
    void gridsByPixels_data();
    void gridsByPixels();

private:
    TForm1 *m_form = nullptr;
    TAboutBox *m_box = nullptr;
};

void WindowFramesTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(x_session::waitForWindowManager(), "no window manager came up");
}

void WindowFramesTest::init()
{
    m_form = new TForm1;
    m_box = new TAboutBox;
    m_form->setAboutBox(m_box);
}

void WindowFramesTest::cleanup()
{
    delete m_box;
    delete m_form;
}

void WindowFramesTest::framesCentredWithoutJump_data()
{
    QTest::addColumn<bool>("aboutBox");
    QTest::newRow("main window") << false;
    QTest::newRow("About box") << true;
}

void WindowFramesTest::framesCentredWithoutJump()
{
    QFETCH(bool, aboutBox);
    QWidget *window = aboutBox ? static_cast<QWidget *>(m_box) : m_form;
    if (aboutBox) {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    window->winId();
    FirstExposure exposure(window);
    window->windowHandle()->installEventFilter(&exposure);
    if (aboutBox)
        m_form->findChild<QAction *>(QStringLiteral("N65"))->trigger();
    else
        m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(exposure.seen);

    // The window manager's frame is there, and counted.
    QTRY_VERIFY(window->frameGeometry().height() > window->height());
    QTest::qWait(200); // anything that would still move it
    const QRect frame = window->frameGeometry();
    QCOMPARE(frame.topLeft(), centredFrame(window));
    // Mapped where it belongs: it never showed anywhere else first.
    QCOMPARE(exposure.frame, frame);
}

void WindowFramesTest::gridsByPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("count grid") << QStringLiteral("matr");
    QTest::newRow("layout grid") << QStringLiteral("StringGrid1");
}

void WindowFramesTest::gridsByPixels()
{
    QFETCH(QString, name);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    auto *grid = m_form->findChild<StringGrid *>(name);
    QVERIFY(grid);
    QCOMPARE(grid->size(), QSize(66, 66));
    QTest::qWait(100);
    const QPoint corner = grid->mapToGlobal(QPoint(0, 0));
    const QImage shot = m_form->screen()->grabWindow(0, corner.x(), corner.y(), 66, 66).toImage();
    QCOMPARE(shot.size(), QSize(66, 66));

    // A 2-pixel sunken edge: on each side two lines of one colour each, the
    // top and left ones darker than the bottom and right ones.
    const auto sameAlong = [&](QPoint from, QPoint step, int count) { return runs(shot, from, step, count).size() == 1; };
    QVERIFY(sameAlong({0, 0}, {1, 0}, 65) && sameAlong({0, 0}, {0, 1}, 65));
    QVERIFY(sameAlong({1, 1}, {1, 0}, 63) && sameAlong({1, 1}, {0, 1}, 63));
    QVERIFY(sameAlong({65, 1}, {0, 1}, 65) && sameAlong({1, 65}, {1, 0}, 65));
    QVERIFY(sameAlong({64, 2}, {0, 1}, 63) && sameAlong({2, 64}, {1, 0}, 63));
    QVERIFY(qGray(shot.pixel(0, 0)) < qGray(shot.pixel(65, 65)));
    QVERIFY(qGray(shot.pixel(1, 1)) < qGray(shot.pixel(64, 64)));

    // Inside the edge, across and down: three cells of 20 pixels with a
    // 1-pixel line between them, and nothing left over.
    const QRgb background = shot.pixel(2, 2);
    const QRgb line = shot.pixel(2 + 20, 2);
    QVERIFY(line != background && line != shot.pixel(1, 1));
    const std::vector<int> cellsAndLines{20, 1, 20, 1, 20};
    for (int along = 0; along < 62; along += 61) {
        QCOMPARE(runs(shot, {2, 2 + along}, {1, 0}, 62), cellsAndLines);
        QCOMPARE(runs(shot, {2 + along, 2}, {0, 1}, 62), cellsAndLines);
    }

    // Each cell's text from its left + 2, top + 2: the same ink as the
    // text drawn there on a blank cell.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect cell(2 + 21 * column, 2 + 21 * row, 20, 20);
            const QTableWidgetItem *item = grid->item(row, column);
            const QString text = item ? item->text() : QString();
            QImage expected(20, 20, QImage::Format_RGB32);
            expected.fill(background);
            QPainter painter(&expected);
            painter.setFont(grid->font());
            painter.setPen(grid->palette().color(QPalette::Text));
            painter.drawText(QRect(2, 2, 18, 18), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            painter.end();
            QCOMPARE(ink(shot, cell, background), ink(expected, expected.rect(), background));
            QCOMPARE(text.isEmpty(), name == QLatin1String("matr"));
        }
    }
}

QTEST_MAIN(WindowFramesTest)
#include "tst_window_frames.moc"
