// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Windows, on the system's own windows: a single fixed
// border that refuses dragging, and a maximise button that works, with the
// strip under the menu bar stretching to the window's width.
#include "tform1.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <windows.h>

class WindowsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameCentredOnVirtualDesktop();
    void borderRefusesDragging_data();
    void borderRefusesDragging();
    void maximiseStretchesOnlyTheStrip();

private:
    HWND hwnd() const { return reinterpret_cast<HWND>(m_form->winId()); }
    TForm1 *m_form = nullptr;
};

void WindowsWindowTest::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void WindowsWindowTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void WindowsWindowTest::frameCentredOnVirtualDesktop()
{
    // The rule counts the window's frame, as the system draws it.
    RECT frame;
    QVERIFY(GetWindowRect(hwnd(), &frame));
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    QCOMPARE(int(frame.left), qMax(0, (width - int(frame.right - frame.left)) / 2));
    // wine settles the frame's height with the X window manager once the
    // window is mapped, which can move its top by a pixel or two.
    QVERIFY(qAbs(int(frame.top) - qMax(0, (height - int(frame.bottom - frame.top)) / 2)) <= 2);
}

void WindowsWindowTest::borderRefusesDragging_data()
{
    QTest::addColumn<int>("dx"); // -1 left edge, 0 middle, 1 right edge
    QTest::addColumn<int>("dy");
    QTest::newRow("right") << 1 << 0;
    QTest::newRow("left") << -1 << 0;
    QTest::newRow("bottom") << 0 << 1;
    QTest::newRow("bottom right") << 1 << 1;
    QTest::newRow("top left") << -1 << -1;
}

void WindowsWindowTest::borderRefusesDragging()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
    QVERIFY(style & WS_MAXIMIZEBOX);
    QVERIFY(style & WS_MINIMIZEBOX);
    QVERIFY(style & WS_SYSMENU);

    RECT frame;
    QVERIFY(GetWindowRect(hwnd(), &frame));
    const auto along = [](LONG low, LONG high, int side) {
        return side < 0 ? low + 1 : side > 0 ? high - 2 : (low + high) / 2;
    };
    const LONG x = along(frame.left, frame.right, dx);
    const LONG y = along(frame.top, frame.bottom, dy);
    const LRESULT hit = SendMessageW(hwnd(), WM_NCHITTEST, 0, MAKELPARAM(x, y));
    QCOMPARE(hit, LRESULT(HTBORDER));
    // The title bar still moves the window.
    const LRESULT caption = SendMessageW(hwnd(), WM_NCHITTEST, 0,
                                         MAKELPARAM((frame.left + frame.right) / 2, frame.top + 10));
    QCOMPARE(caption, LRESULT(HTCAPTION));
}

void WindowsWindowTest::maximiseStretchesOnlyTheStrip()
{
    const QSize normal = m_form->size();
    auto *strip = m_form->findChild<QWidget *>(QStringLiteral("CoolBar1"));
    auto *grid = m_form->findChild<QTableWidget *>(QStringLiteral("matr"));
    auto *digits = m_form->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(strip && grid && digits);
    const QRect gridPlace = grid->geometry();
    const QRect digitsPlace = digits->geometry();
    QCOMPARE(strip->width(), normal.width());

    m_form->showMaximized();
    QTRY_VERIFY(m_form->isMaximized());
    QTRY_VERIFY(m_form->width() > normal.width());
    QTRY_COMPARE(strip->width(), m_form->centralWidget()->width());
    QCOMPARE(grid->geometry(), gridPlace);
    QCOMPARE(digits->geometry(), digitsPlace);

    m_form->showNormal();
    QTRY_COMPARE(m_form->size(), normal);
    QTRY_COMPARE(strip->width(), normal.width());
}

QTEST_MAIN(WindowsWindowTest)
#include "tst_windows_window.moc"
