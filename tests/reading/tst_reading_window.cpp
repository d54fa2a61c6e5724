// SPDX-License-Identifier: GPL-3.0-or-later
// The reading window on the real main window: opened by its shortcut,
// following the date, copying what virdana-chart writes, saving a PDF that
// reads back, and keyboard use.
#include "reading_launcher.h"
#include "reading_window.h"
#include "tform1.h"

#include "date_picker.h"
#include "date_picking.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

class ReadingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnItsShortcutAndFollowsTheDate();
    void copyGivesTheChartToolsText_data();
    void copyGivesTheChartToolsText();
    void pdfReadsBack();
    void pdfToAFolderThatCannotBeWritten();
    void suggestedName();
    void keyboard();
    void printDialogOpens();

private:
    DatePicker *picker() const { return m_form->findChild<DatePicker *>(QStringLiteral("Date")); }
    void pickDate(QDate date) { test_support::pickAsUser(picker(), date); }
    ReadingWindow *openReading()
    {
        // A request to activate a window that is active already may still
        // be carried out after the reading window's own.
        if (!m_form->isActiveWindow()) {
            m_form->activateWindow();
            if (!QTest::qWaitForWindowActive(m_form))
                return nullptr;
        }
        QTest::keyClick(m_form, Qt::Key_R, Qt::ControlModifier);
        auto *window = m_form->findChild<ReadingWindow *>();
        if (!window || !window->isVisible())
            return nullptr;
        // Offscreen, the activation asked for when it is first shown can be
        // overtaken by the main window's: ask again.
        QTest::qWait(20);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }
    QString shownText(ReadingWindow *window) const
    {
        return window->findChild<QTextBrowser *>()->toPlainText();
    }

    TForm1 *m_form = nullptr;
};

void ReadingWindowTest::init()
{
    m_form = new TForm1;
    connectReadingWindow(m_form);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void ReadingWindowTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void ReadingWindowTest::opensOnItsShortcutAndFollowsTheDate()
{
    // Nothing is built before it is asked for.
    QVERIFY(!m_form->findChild<ReadingWindow *>());
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Разбор 05.10.1985")));
    QVERIFY(shownText(window).contains(QStringLiteral("1 - характер: Шесть и более (6)")));
    QVERIFY(shownText(window).contains(QStringLiteral("Строка 1 - целеустремленность: 6")));

    // It follows the main window while it is open, a date with no chart too.
    pickDate(QDate(2000, 1, 9));
    QVERIFY(shownText(window).contains(QStringLiteral("Разбор 09.01.2000")));
    QVERIFY(shownText(window).contains(QStringLiteral("'-' is not a valid integer value.")));
    QVERIFY(shownText(window).contains(QStringLiteral("Даты после Y2K")));
    pickDate(QDate(2000, 2, 22));
    QVERIFY(shownText(window).contains(QStringLiteral("1 - характер: Характеристика (0)")));

    // Closed, it is left alone; opened again, it shows the date on screen.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    pickDate(QDate(1985, 10, 5));
    QVERIFY(shownText(window).contains(QStringLiteral("Разбор 22.02.2000")));
    QCOMPARE(openReading(), window);
    QVERIFY(shownText(window).contains(QStringLiteral("Разбор 05.10.1985")));
}

void ReadingWindowTest::copyGivesTheChartToolsText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("05.10.1985") << QDate(1985, 10, 5);
    QTest::newRow("no chart") << QDate(2000, 1, 9);
}

void ReadingWindowTest::copyGivesTheChartToolsText()
{
    QFETCH(QDate, date);
    pickDate(date);
    ReadingWindow *window = openReading();
    QVERIFY(window);
    QGuiApplication::clipboard()->clear();
    // Ctrl+C with nothing selected: the whole reading.
    auto *text = window->findChild<QTextBrowser *>();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);

    QProcess tool;
    tool.start(QStringLiteral(VIRDANA_CHART_TOOL),
               {QStringLiteral("--format"), QStringLiteral("reading"), date.toString(QStringLiteral("dd.MM.yyyy"))});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(tool.readAllStandardOutput()));

    // With a selection, Ctrl+C copies the selection alone.
    text->moveCursor(QTextCursor::Start);
    text->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text->textCursor().selectedText());
}

void ReadingWindowTest::pdfReadsBack()
{
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    // Where a script that reads the PDF back itself asks for it (pdftotext
    // is not a Windows program), or a folder of the test's own.
    const QString asked = qEnvironmentVariable("VIRDANA_PDF_FOLDER");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = asked.isEmpty() ? dir.filePath(QStringLiteral("Мои разборы")) : asked;
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Разбор 05.10.1985.pdf"));
    QString error;
    QVERIFY2(window->savePdf(path, &error), qPrintable(error));
    QVERIFY(QFile(path).size() > 1000);
    // Nothing else left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QStringLiteral("Разбор 05.10.1985.pdf")));
    if (!asked.isEmpty())
        return;

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // Lines as pdftotext breaks them, joined again.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY(text.contains(QStringLiteral("Разбор 05.10.1985")));
    for (const reading::Section &section : window->currentReading().sections)
        QVERIFY2(text.contains(QString::fromStdString(section.heading)), section.heading.c_str());
    QVERIFY(text.contains(QStringLiteral("Цифры даты: 511985")));
}

void ReadingWindowTest::pdfToAFolderThatCannotBeWritten()
{
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("нет такой папки/Разбор.pdf"));
    QString error;
    QVERIFY(!window->savePdf(path, &error));
    QVERIFY(error.startsWith(QStringLiteral("Не удалось сохранить разбор в файл «")));
    QVERIFY(error.endsWith(u'.'));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ReadingWindowTest::suggestedName()
{
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    QCOMPARE(window->suggestedPdfPath(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Разбор 05.10.1985.pdf")));
    // A date format with slashes gives no folders.
    window->showReading("10/05/1985", chart::computeChart("10/05/1985"));
    QVERIFY(window->suggestedPdfPath().endsWith(QStringLiteral("/Разбор 10-05-1985.pdf")));
}

void ReadingWindowTest::keyboard()
{
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    window->resize(500, 400);
    auto *text = window->findChild<QTextBrowser *>();
    QCOMPARE(QApplication::focusWidget(), text);
    QScrollBar *bar = text->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(text, Qt::Key_PageUp);
    QCOMPARE(bar->value(), 0);
    // Tab leads through the buttons and back to the text.
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            order << button->text();
        else if (QApplication::focusWidget() == text)
            order << QStringLiteral("text");
    }
    QCOMPARE(order, QStringList({"Сохранить PDF…", "Печать…", "Копировать", "Закрыть", "text"}));
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void ReadingWindowTest::printDialogOpens()
{
    pickDate(QDate(1985, 10, 5));
    ReadingWindow *window = openReading();
    QVERIFY(window);
    bool seen = false;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, [&seen] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            seen = true;
            dialog->reject();
        }
    });
    poll.start();
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    poll.stop();
    QVERIFY(seen);
}

QTEST_MAIN(ReadingWindowTest)
#include "tst_reading_window.moc"
