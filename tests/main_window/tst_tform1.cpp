// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_picker.h"
#include "program_globals.h"
#include "string_grid.h"
#include "date_message.h"
#include "tform1.h"

#include "chart/date_text.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Counts the modal windows that come up while it lives: a date with no
// chart must bring up none, since a modal box takes the keys that follow.
class ModalWatch : public QObject {
public:
    // The filter on qApp sees every object's events. Removing it in the destructor ends the
    // counting when the watch leaves scope.
    ModalWatch() { qApp->installEventFilter(this); }
    ~ModalWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only top-level modal windows count; ordinary child widgets being shown are ignored.
        if (event->type() == QEvent::Show) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && widget->isModal())
                ++shown;
        }
        // The filter returns false, so every event still reaches its target.
        return false;
    }
};

// Takes column before row, the reverse of QTableWidget::item. A missing item and an empty one both
// read as "-".
QString cellText(const QTableWidget *grid, int column, int row)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item && !item->text().isEmpty() ? item->text() : QStringLiteral("-");
}

// The grid read top row first, cells separated by spaces, rows by "/", an
// empty cell as "-".
QString gridText(const QTableWidget *grid)
{
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << cellText(grid, column, row);
        rows << cells.join(u' ');
    }
    return rows.join(u" / ");
}

// The totals in the order rows 1/2/3, columns 1/2/3, rising, falling.
QString totalsText(const QWidget *window)
{
    QStringList totals;
    // Each label is named for its screen row: Label9 sits at (330, 30) beside "Строка 1", Label7
    // at (330, 50) beside "Строка 2", and so on down to Label10 beside "Диаг. спад.".
    for (const char *name : {"Label9", "Label7", "Label11", "Label4", "Label5", "Label6", "Label8", "Label10"})
        totals << window->findChild<QLabel *>(QLatin1String(name))->text();
    return totals.join(u' ');
}

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void layoutAndFonts();
    void labels_data();
    void labels();
    void keyboardChangeCharts();
    void calendarPickCharts();
    void dateSetFromCodeDoesNotChart();
    void failingDateAfterGoodOne();
    void otherDatePatterns_data();
    void otherDatePatterns();
    void typingThroughDatesWithNoChart();
    void calendarPickWithNoChart();
    void messageLeadsToItsText();
    void readingAskedFor();
    void requestsByShortcut_data();
    void requestsByShortcut();
    void tabOrder();
    void exitCloses();

private:
    // These helpers look children up by objectName on every call, so they track the form's widgets
    // as built.
    QLabel *label(const char *name) const { return m_form->findChild<QLabel *>(QLatin1String(name)); }
    DatePicker *picker() const { return m_form->findChild<DatePicker *>(QStringLiteral("Date")); }
    QTableWidget *grid(const char *name) const { return m_form->findChild<QTableWidget *>(QLatin1String(name)); }
    // The message beside the chart, "" while none is shown.
    QString message() const
    {
        return m_form->dateMessage()->isVisible() ? m_form->dateMessage()->text() : QString();
    }

    TForm1 *m_form = nullptr;
};

// The window is activated as well as shown, so the picker has keyboard focus and the window's
// shortcuts reach it.
void TForm1Test::init()
{
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TForm1Test::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TForm1Test::startUpState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Вирдана"));
    QCOMPARE(VersionText, QStringLiteral("1.1"));
    // ProgramDir uses native separators, so it is compared with applicationDirPath converted the
    // same way.
    QCOMPARE(ProgramDir, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QCOMPARE(picker()->date(), QDate(2000, 1, 1));
    QCOMPARE(picker()->text(), QStringLiteral("1 января 2000 г."));
    QVERIFY(picker()->calendarPopup());
    QCOMPARE(picker()->accessibleName(), QStringLiteral("Дата рождения"));
    QCOMPARE(QApplication::focusWidget(), picker());
    QCOMPARE(label("Label1")->text(), QStringLiteral("???"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("???"));
    QCOMPARE(totalsText(m_form), QStringLiteral("0 0 0 0 0 0 0 0"));
    QCOMPARE(gridText(grid("matr")), QStringLiteral("- - - / - - - / - - -"));
    // StringGrid1 numbers its cells down the columns, so the top row reads 1 4 7.
    QCOMPARE(gridText(grid("StringGrid1")), QStringLiteral("1 4 7 / 2 5 8 / 3 6 9"));
    for (const char *name : {"matr", "StringGrid1"}) {
        auto *g = qobject_cast<StringGrid *>(grid(name));
        QVERIFY(g);
        // Cells of 20 pixels, each with its grid line.
        QCOMPARE(g->defaultColWidth(), 20);
        QCOMPARE(g->defaultRowHeight(), 20);
        // A column of 21 is the 20-pixel default plus its one-pixel grid line.
        QCOMPARE(g->columnWidth(0), 21);
        QCOMPARE(g->rowHeight(2), 21);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(g->selectionMode(), QAbstractItemView::ContiguousSelection);
    }
    // Centred on the virtual desktop.
    const QRect desktop = m_form->screen()->virtualGeometry();
    const QRect frame = m_form->frameGeometry();
    // Left is half of what the desktop width leaves over the frame, never below 0; for example, a
    // 1920-pixel desktop and a 400-pixel frame give 760.
    QCOMPARE(frame.left(), qMax(0, (desktop.width() - frame.width()) / 2));
    QCOMPARE(frame.top(), qMax(0, (desktop.height() - frame.height()) / 2));
}

void TForm1Test::layoutAndFonts()
{
    QWidget *client = m_form->centralWidget();
    QCOMPARE(client->size(), QSize(382, 209));
#ifdef Q_OS_WIN
    // No smaller, and no larger by dragging; but it may be maximised.
    QCOMPARE(m_form->minimumSize(), m_form->size());
#else
    // Elsewhere the minimum equals the maximum, so the window is fixed.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
#endif
    QCOMPARE(picker()->geometry(), QRect(40, 30, 167, 21));
    QCOMPARE(grid("matr")->geometry(), QRect(140, 70, 66, 66));
    QCOMPARE(grid("StringGrid1")->geometry(), QRect(40, 70, 66, 66));
    QCOMPARE(label("Label12")->pos(), QPoint(250, 30));
    QCOMPARE(label("Label21")->text(), QStringLiteral("Второй ряд:"));
    // Heights -16 and -11 at 96 pixels per inch: 12 and 8 points.
    QCOMPARE(label("Label3")->font().pointSize(), 12);
    QVERIFY(label("Label3")->font().bold());
    QCOMPARE(label("Label1")->font().pointSize(), 8);
    QCOMPARE(label("Label1")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(label("Label1")->font()).pixelSize(), 11);

    QStringList captions;
    for (QAction *action : m_form->menuBar()->actions())
        captions << action->text().remove(u'&');
    QCOMPARE(captions, QStringList({"Прога", "Числа", "Строки", "Столбцы", "Диагонали", "Разное"}));
    QStringList program;
    for (QAction *action : m_form->menu("N1")->actions())
        program << action->objectName() + u'=' + action->text().remove(u'&');
    QCOMPARE(program, QStringList({"readingAction=Разбор", "keepPersonAction=Запомнить…", "peopleAction=Картотека",
                                   "compareAction=Совместимость", "N65=О программе", "N2=Выход"}));
}

void TForm1Test::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("caption");

    // Holds the position and caption of each label on the form.
    const struct {
        const char *name;
        int left, top;
        const char *caption;
    } rows[] = {
        {"Label1", 120, 150, "???"},         {"Label2", 120, 170, "???"},
        {"Label3", 110, 90, "-->"},          {"Label4", 330, 90, "0"},
        {"Label5", 330, 110, "0"},           {"Label6", 330, 130, "0"},
        {"Label7", 330, 50, "0"},            {"Label8", 330, 150, "0"},
        {"Label9", 330, 30, "0"},            {"Label10", 330, 170, "0"},
        {"Label11", 330, 70, "0"},           {"Label12", 250, 30, "Строка 1"},
        {"Label13", 250, 50, "Строка 2"},    {"Label14", 250, 70, "Строка 3"},
        {"Label15", 250, 90, "Столбец 1"},   {"Label16", 250, 110, "Столбец 2"},
        {"Label17", 250, 130, "Столбец 3"},  {"Label18", 250, 150, "Диаг. восх."},
        {"Label19", 250, 170, "Диаг. спад."}, {"Label20", 40, 150, "Цифры даты:"},
        {"Label21", 40, 170, "Второй ряд:"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << QPoint(row.left, row.top) << QString::fromUtf8(row.caption);
}

void TForm1Test::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, caption);
    QLabel *shown = m_form->findChild<QLabel *>(name);
    QVERIFY(shown);
    QCOMPARE(shown->pos(), position);
    QCOMPARE(shown->text(), caption);
    // Sized to its text: the whole caption shows.
    QVERIFY(shown->width() >= shown->sizeHint().width());
}

void TForm1Test::keyboardChangeCharts()
{
    // From start-up, Up on the day field gives 02.01.2000. This user change fills the labels, the
    // grid and the totals.
    QSignalSpy spy(picker(), &DatePicker::userDateChanged);
    QTest::keyClick(picker(), Qt::Key_Up); // the day: 02.01.2000
    QCOMPARE(spy.count(), 1);
    QCOMPARE(picker()->date(), QDate(2000, 1, 2));
    QCOMPARE(label("Label1")->text(), QStringLiteral("212"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("5511"));
    QCOMPARE(gridText(grid("matr")), QStringLiteral("3 0 0 / 2 2 0 / 0 0 0"));
    QCOMPARE(totalsText(m_form), QStringLiteral("3 4 0 5 2 0 2 5"));

    // A long working-value row shows whole.
    picker()->setDate(QDate(1985, 10, 4));
    QTest::keyClick(picker(), Qt::Key_Up);
    QCOMPARE(label("Label2")->text(), QStringLiteral("29111910"));
    QVERIFY(label("Label2")->width() >= label("Label2")->sizeHint().width());
    QCOMPARE(gridText(grid("matr")), QStringLiteral("6 0 0 / 1 2 1 / 0 0 3"));
}

void TForm1Test::calendarPickCharts()
{
    picker()->setDate(QDate(1990, 10, 9));
    // The drop-down button at the right end opens the calendar.
    QTest::mouseClick(picker(), Qt::LeftButton, {}, QPoint(picker()->width() - 6, picker()->height() / 2));
    QCalendarWidget *calendar = picker()->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    // Right moves the selection one day and Return closes the popup, so the picker commits 10
    // October and charts it.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    QCOMPARE(picker()->date(), QDate(1990, 10, 10));
    QCOMPARE(label("Label1")->text(), QStringLiteral("11199"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("2131910"));
    QCOMPARE(totalsText(m_form), QStringLiteral("6 1 4 8 0 3 1 9"));
}

void TForm1Test::dateSetFromCodeDoesNotChart()
{
    QSignalSpy spy(picker(), &DatePicker::userDateChanged);
    picker()->setDate(QDate(1985, 10, 5));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(label("Label1")->text(), QStringLiteral("???"));
    QCOMPARE(gridText(grid("matr")), QStringLiteral("- - - / - - - / - - -"));
}

void TForm1Test::failingDateAfterGoodOne()
{
    picker()->setDate(QDate(2000, 1, 2));
    // Charts a good date first so that the failing date's clearing can be seen.
    QTest::keyClick(picker(), Qt::Key_Up); // 03.01.2000: a third value of 0
    QCOMPARE(label("Label2")->text(), QStringLiteral("6600"));
    QCOMPARE(totalsText(m_form), QStringLiteral("1 1 3 3 2 0 1 1"));

    // The size is taken now, to check that it grows with the message and returns afterwards.
    const QSize windowSize = m_form->size();
    ModalWatch modal;
    QTest::keyClick(picker(), Qt::Key_Up); // 04.01.2000: W3 = -1
    QCOMPARE(modal.shown, 0);
    // The message appears inline, beginning with the conversion error text, and no modal box comes
    // up, so focus stays on the picker for the next key.
    QVERIFY(message().startsWith(QStringLiteral("'-' is not a valid integer value. У этой даты квадрата нет")));
    QCOMPARE(QApplication::focusWidget(), picker());
    // The message has room of its own below the chart: the window grows.
    QVERIFY(m_form->height() > windowSize.height());
    // The message sits below Label2, so it covers none of the chart.
    QVERIFY(m_form->dateMessage()->geometry().top() >= label("Label2")->geometry().bottom());
    QCOMPARE(label("Label1")->text(), QStringLiteral("412"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("77-1"));
    // None of 03.01.2000's chart is left beside 04.01.2000's digits.
    QCOMPARE(gridText(grid("matr")), QStringLiteral("- - - / - - - / - - -"));
    QCOMPARE(totalsText(m_form), QStringLiteral("0 0 0 0 0 0 0 0"));

    // The window goes on: the next date charts in full.
    QVERIFY(m_form->isVisible());
    QTest::keyClick(picker(), Qt::Key_Down); // 03.01.2000 again
    QCOMPARE(label("Label2")->text(), QStringLiteral("6600"));
    QCOMPARE(gridText(grid("matr")), QStringLiteral("1 0 0 / 1 0 0 / 1 2 0"));
    // The next good date clears the message, and the window is as it was.
    QCOMPARE(message(), QString());
    QCOMPARE(m_form->size(), windowSize);
}

void TForm1Test::otherDatePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("message");

    // For each pattern the columns give the digit row expected in Label1, the working row expected
    // in Label2, and the leading text of any message; an empty message means none is shown. The
    // slash and letter-suffix patterns fail on a non-digit character, while the two-digit year
    // charts.
    QTest::newRow("slash fails at the first stage that converts")
        << "dd/MM/yyyy" << "6/1/1985" << "???" << "'/' is not a valid integer value.";
    QTest::newRow("two-digit year drops the century") << "dd.MM.yy" << "6185" << "20288" << "";
    QTest::newRow("letter suffix") << "dd.MM.yyyy 'г.'" << "611985 г" << "???" << "' ' is not a valid integer value.";
}

void TForm1Test::otherDatePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, digits);
    QFETCH(QString, row);
    QFETCH(QString, message);

    // A good chart first, so that a failure has something to leave behind.
    picker()->setDate(QDate(1985, 10, 4));
    QTest::keyClick(picker(), Qt::Key_Up);
    QCOMPARE(label("Label2")->text(), QStringLiteral("29111910"));

    // The pattern must parse, and the lambda keeps a copy of it, so the source stays valid after
    // parsed goes out of scope.
    const auto parsed = chart::DatePattern::parse(pattern.toStdString());
    QVERIFY(parsed);
    // Replaces how the form turns a date into text; every later user change goes through this
    // pattern.
    m_form->setDateTextSource([p = *parsed](QDate date) {
        return p.format({date.year(), date.month(), date.day()});
    });
    // Set from code so that the Up below makes 06.01.1985 a user change.
    picker()->setDate(QDate(1985, 1, 5));

    ModalWatch modal;
    QTest::keyClick(picker(), Qt::Key_Up); // 06.01.1985
    QCOMPARE(modal.shown, 0);
    if (message.isEmpty())
        QCOMPARE(this->message(), QString());
    else
        QVERIFY2(this->message().startsWith(message + u' '), qPrintable(this->message()));
    QCOMPARE(label("Label1")->text(), digits);
    QCOMPARE(label("Label2")->text(), row);
    // On failure the totals must be zero, with nothing left from the good 1985 chart.
    if (!message.isEmpty())
        QCOMPARE(totalsText(m_form), QStringLiteral("0 0 0 0 0 0 0 0"));
}

void TForm1Test::typingThroughDatesWithNoChart()
{
    // From start-up, 1 January 2000, the day typed first makes 05.01.2000
    // and the month 05.10.2000, neither of which has a chart; the year typed
    // on must still reach the date meant.
    ModalWatch modal;
    // The day field is current at start-up, so '5' makes 05.01.2000.
    QTest::keyClick(picker(), Qt::Key_5);
    QCOMPARE(picker()->date(), QDate(2000, 1, 5));
    QVERIFY(message().startsWith(QStringLiteral("'-' is not a valid integer value.")));
    QTest::keyClick(picker(), Qt::Key_Right);
    // '1' leaves January unchanged and '0' completes month 10.
    QTest::keyClicks(picker(), QStringLiteral("10"));
    QCOMPARE(picker()->date(), QDate(2000, 10, 5));
    QVERIFY(!message().isEmpty());
    QTest::keyClick(picker(), Qt::Key_Right);
    // The year commits after its fourth digit, and 05.10.1985 charts.
    QTest::keyClicks(picker(), QStringLiteral("1985"));

    QCOMPARE(modal.shown, 0);
    QCOMPARE(QApplication::focusWidget(), picker());
    QCOMPARE(picker()->date(), QDate(1985, 10, 5));
    QCOMPARE(label("Label1")->text(), QStringLiteral("511985"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("29111910"));
    // The good date hides the message left by the failing ones.
    QCOMPARE(message(), QString());
}

void TForm1Test::calendarPickWithNoChart()
{
    ModalWatch modal;
    picker()->setDate(QDate(2000, 1, 8));
    // Alt+Down opens the calendar the same way F4 does.
    QTest::keyClick(picker(), Qt::Key_Down, Qt::AltModifier);
    // The popup calendar is found as a descendant of the form.
    auto *calendar = m_form->findChild<QCalendarWidget *>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    QCOMPARE(picker()->date(), QDate(2000, 1, 9));
    QCOMPARE(modal.shown, 0);
    QVERIFY(message().startsWith(QStringLiteral("'-' is not a valid integer value.")));
    QCOMPARE(label("Label1")->text(), QStringLiteral("912"));
}

void TForm1Test::messageLeadsToItsText()
{
    QSignalSpy asked(m_form, &TForm1::noChartTextRequested);
    // Ctrl+Y means nothing while there is no message.
    QTest::keyClick(picker(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(asked.count(), 0);

    picker()->setDate(QDate(2000, 1, 8));
    QTest::keyClick(picker(), Qt::Key_Up); // 09.01.2000
    QVERIFY(!message().isEmpty());
    QTest::keyClick(picker(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(asked.count(), 1);
    auto *link = m_form->dateMessage()->findChild<QLabel *>();
    QVERIFY(link);
    // Without focus, the link can't take the keyboard away from the picker.
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    // Emitting linkActivated directly stands for a click on the link.
    emit link->linkActivated(QStringLiteral("why"));
    QCOMPARE(asked.count(), 2);
    QCOMPARE(QApplication::focusWidget(), picker());
}

void TForm1Test::readingAskedFor()
{
    QSignalSpy asked(m_form, &TForm1::readingRequested);
    QTest::keyClick(picker(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(asked.count(), 1);
    // A double click on the digit label asks for the reading too.
    QTest::mouseDClick(label("Label1"), Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    // "Разбор" stands in "Прога", before the two items it always had.
    auto *action = m_form->findChild<QAction *>(QStringLiteral("readingAction"));
    QVERIFY(action);
    QCOMPARE(m_form->menu("N1")->actions().indexOf(action), 0);
    action->trigger();
    QCOMPARE(asked.count(), 3);
}

void TForm1Test::requestsByShortcut_data()
{
    // Signals are held as SIGNAL() strings so that QSignalSpy's const char* constructor can take
    // any of them.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Запомнить") << QByteArray(SIGNAL(keepPersonRequested())) << "keepPersonAction"
                               << QKeySequence(Qt::CTRL | Qt::Key_D);
    QTest::newRow("Картотека") << QByteArray(SIGNAL(peopleRequested())) << "peopleAction"
                               << QKeySequence(Qt::CTRL | Qt::Key_K);
    QTest::newRow("Совместимость") << QByteArray(SIGNAL(compareRequested())) << "compareAction"
                                   << QKeySequence(Qt::CTRL | Qt::Key_M);
}

void TForm1Test::requestsByShortcut()
{
    QFETCH(QByteArray, signal);
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QSignalSpy asked(m_form, signal.constData());
    // The shortcut has to work while the picker has focus.
    QTest::keySequence(picker(), keys);
    QCOMPARE(asked.count(), 1);
    auto *item = m_form->findChild<QAction *>(action);
    QVERIFY(item);
    // The action carries the same key sequence, so the menu item and the shortcut match.
    QCOMPARE(item->shortcut(), keys);
    item->trigger();
    QCOMPARE(asked.count(), 2);
}

void TForm1Test::tabOrder()
{
    QCOMPARE(QApplication::focusWidget(), picker());
    // Tab cycles picker, matr, StringGrid1 and back to the picker.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid("matr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid("StringGrid1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picker());
}

void TForm1Test::exitCloses()
{
    // "Выход" ends the message loop, with status 0.
    QTimer::singleShot(0, m_form, [this] { m_form->findChild<QAction *>(QStringLiteral("N2"))->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    // Quitting also leaves the window hidden.
    QVERIFY(!m_form->isVisible());
}

QTEST_MAIN(TForm1Test)
#include "tst_tform1.moc"
