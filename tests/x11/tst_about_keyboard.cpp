// SPDX-License-Identifier: GPL-3.0-or-later
//
// The About box on an X server with no window manager
// (tests/x11/run_under_x.sh without --window-manager): nobody hands it the
// keyboard but the box itself, and a real key press must still reach it.
#include "taboutbox.h"
#include "tform1.h"
#include "x_session.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// A key pressed on the X server, sent where the server's keyboard focus is.
bool pressKey(const QString &key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0;
}

} // namespace

class AboutKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void enterHidesTheBox_data();
    void enterHidesTheBox();
};

void AboutKeyboardTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!x_session::windowManagerRunning(), "this test needs an X server without a window manager");
}

void AboutKeyboardTest::enterHidesTheBox_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter");
}

void AboutKeyboardTest::enterHidesTheBox()
{
    QFETCH(QString, key);
    TForm1 form;
    TAboutBox box;
    form.setAboutBox(&box);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    for (int time = 0; time < 2; ++time) {
        form.findChild<QAction *>(QStringLiteral("N65"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton *>(QStringLiteral("OKButton")));
        QVERIFY(pressKey(key));
        QTRY_VERIFY(!box.isVisible());
    }
}

QTEST_MAIN(AboutKeyboardTest)
#include "tst_about_keyboard.moc"
