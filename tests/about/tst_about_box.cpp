// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_parts.h"
#include "taboutbox.h"
#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // Number of Show events seen since the filter was installed.
    int shows = 0;

protected:
    // Only counts; handing the event to the base leaves it unconsumed, so the window behaves as
    // without the filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Each test runs on a fresh form with its own box, made in init and deleted in cleanup.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void creditLineFitsItsLabel_data();
    void creditLineFitsItsLabel();
    void openedTwiceShowsVersionOnce();
    void enterHidesEscDoesNot();
    void closeBoxOnlyHides();
    void secondChoiceWhileOpenChangesNothing();
    void mainWindowKeepsWorking();
    void comesBackWhereItWas();
    void exitWithTheBoxOpen();
    void builtWhenFirstChosen();

private:
    // Triggers the form's N65 action, the "О программе" item; it assumes the action exists.
    void choose() { m_form->findChild<QAction *>(QStringLiteral("N65"))->trigger(); }
    QLabel *label(const char *name) const { return m_box->findChild<QLabel *>(QLatin1String(name)); }

    TForm1 *m_form = nullptr;
    TAboutBox *m_box = nullptr;
};

// The box is attached but hidden, so each test starts with it closed.
void AboutBoxTest::init()
{
    m_form = new TForm1;
    m_box = new TAboutBox;
    m_form->setAboutBox(m_box);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QVERIFY(!m_box->isVisible());
}

void AboutBoxTest::cleanup()
{
    // Deletes the box before the form it was attached to.
    delete m_box;
    delete m_form;
}

// A fixed size means the minimum equals the maximum; no minimise or maximise button, and the box
// is not modal.
void AboutBoxTest::layout()
{
    QCOMPARE(m_box->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(m_box->size(), QSize(411, 245));
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
    QVERIFY(!(m_box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(m_box->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!m_box->isModal());
    QCOMPARE(label("ProductName")->text(), QStringLiteral("Вирдана"));
    QCOMPARE(label("ProductName")->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(label("Version")->geometry(), QRect(5, 50, 361, 13));
    QVERIFY(label("Label1")->text().startsWith(QStringLiteral("Оригиналы текстовой информации: ")));
    QVERIFY(label("Comments")->wordWrap());
    QCOMPARE(label("Label3")->text(), QStringLiteral("Свободная программа: GNU GPL версии 3 или новее."));
    auto *ok = m_box->findChild<QPushButton *>(QStringLiteral("OKButton"));
    QCOMPARE(ok->geometry(), QRect(168, 205, 75, 25));
    QVERIFY(ok->isDefault());
}

void AboutBoxTest::creditLineFitsItsLabel_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ProductName", "Version", "Author", "Comments", "Label3", "Label1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Fails with the label's text when its width in the label's font exceeds the label's width.
void AboutBoxTest::creditLineFitsItsLabel()
{
    // Each label is one line high: a longer text would be cut off, or
    // wrapped onto a line out of sight.
    QFETCH(QString, name);
    const QLabel *line = m_box->findChild<QLabel *>(name);
    QVERIFY(line);
    QVERIFY(!line->text().isEmpty());
    QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), qPrintable(line->text()));
}

// Shows that opening again does not add the version a second time: each showing reads "Версия
// 1.1", with focus on OK, and Return hides the box.
void AboutBoxTest::openedTwiceShowsVersionOnce()
{
    for (int time = 0; time < 2; ++time) {
        choose();
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        QCOMPARE(label("Version")->text(), QStringLiteral("Версия 1.1"));
        QCOMPARE(QApplication::focusWidget(), m_box->findChild<QPushButton *>(QStringLiteral("OKButton")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_box->isVisible());
    }
}

// Escape, sent to the box and then to the focused widget, leaves it open; only Enter closes it.
void AboutBoxTest::enterHidesEscDoesNot()
{
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QTest::keyClick(m_box, Qt::Key_Escape);
    QVERIFY(m_box->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(m_box->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QVERIFY(!m_box->isVisible());
}

// After close, deferred deletions are flushed; the QPointer still being set proves the box was
// hidden, not destroyed, and it can be reopened unchanged.
void AboutBoxTest::closeBoxOnlyHides()
{
    QPointer<TAboutBox> box = m_box;
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QVERIFY(m_box->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box);
    QVERIFY(!m_box->isVisible());
    choose();
    QVERIFY(m_box->isVisible());
    QCOMPARE(label("Version")->text(), QStringLiteral("Версия 1.1"));
}

// A second choice while the box is open must neither send another Show event nor move it.
void AboutBoxTest::secondChoiceWhileOpenChangesNothing()
{
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    const QPoint position = m_box->pos();
    ShowCounter counter;
    m_box->installEventFilter(&counter);
    choose();
    QCoreApplication::processEvents();
    QCOMPARE(counter.shows, 0);
    QCOMPARE(m_box->pos(), position);
    QVERIFY(m_box->isVisible());
}

// With the box open, Up on the Date picker must still update Label2 to "5511", which a modal box
// would block.
void AboutBoxTest::mainWindowKeepsWorking()
{
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QWidget *picker = m_form->findChild<QWidget *>(QStringLiteral("Date"));
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("5511"));
    QVERIFY(m_box->isVisible());
}

// First showing is centred on the virtual desktop and clamped at 0, e.g. a 1920-wide desktop and a
// 417-wide frame give left (1920 − 417) / 2 = 751; after a move of (37, 23), hiding and reopening
// keep the moved position.
void AboutBoxTest::comesBackWhereItWas()
{
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    const QRect desktop = m_box->screen()->virtualGeometry();
    const QRect frame = m_box->frameGeometry();
    QCOMPARE(frame.left(), qMax(0, (desktop.width() - frame.width()) / 2));
    QCOMPARE(frame.top(), qMax(0, (desktop.height() - frame.height()) / 2));

    m_box->move(frame.topLeft() + QPoint(37, 23));
    const QPoint moved = m_box->pos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QCOMPARE(m_box->pos(), moved);
}

// N2 is triggered from inside the event loop; exec must return 0, and the five-second timer that
// exits with 1 stops the test from hanging if it does not.
void AboutBoxTest::exitWithTheBoxOpen()
{
    choose();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    QTimer::singleShot(0, m_form, [this] { m_form->findChild<QAction *>(QStringLiteral("N2"))->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_form->isVisible());
}

// Uses its own form with attachAboutBox; the lambda counts top-level TAboutBox windows other than
// init's m_box, which is why it captures this.
void AboutBoxTest::builtWhenFirstChosen()
{
    // The window as the program has it: no box until "О программе" is
    // chosen, then one box, kept, with the version set at start-up.
    TForm1 form;
    attachAboutBox(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto boxes = [this] {
        QList<TAboutBox *> found;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<TAboutBox *>(window); box && box != m_box)
                found << box;
        }
        return found;
    };
    QCOMPARE(boxes().size(), 0);
    QAction *about = form.findChild<QAction *>(QStringLiteral("N65"));
    about->trigger();
    QCOMPARE(boxes().size(), 1);
    TAboutBox *box = boxes().first();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("Version"))->text(), QStringLiteral("Версия 1.1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
    about->trigger();
    // A second choice must reuse the same box, not make another.
    QCOMPARE(boxes(), QList<TAboutBox *>{box});
    QVERIFY(box->isVisible());
}

QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
