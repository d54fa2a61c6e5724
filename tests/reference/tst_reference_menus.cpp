// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_globals.h"
#include "program_parts.h"
#include "reference_menus.h"
#include "run_notepad.h"
#include "text_viewer.h"
#include "tform1.h"

#include "menu_walk.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts a view by its pointer and length as UTF-8, so the view need not be null-terminated.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A user's key press of a letter, as a menu reads its access letters.
void typeLetter(QWidget *widget, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(widget);
    // The key code is the upper-cased character's code, while the event text carries the letter as
    // given; menus match their access letters against that text.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter), modifiers);
}

QString menuText(const QAction *action)
{
    // Strips the '&' access markers so the text compares equal to a catalogue caption.
    return action->text().remove(u'&');
}

} // namespace

class ReferenceMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusHoldTheCatalogue_data();
    void menusHoldTheCatalogue();
    void accessLetters();
    void accessLettersReachUnopenedMenus();
    void shortcuts_data();
    void shortcuts();
    void pathIsProgramDirAndTail();
    void pathArrivesAsOneArgument_data();
    void pathArrivesAsOneArgument();
    void sameItemTwiceStartsTwoViewers();
    void missingDataStillStartsViewer();
    void noViewerShowsNothing();
    void overlongCommandIsNotStarted();
    void pathLookupSkipsRelativeFolders();

private:
    // Puts a stand-in notepad first on PATH; it records, per start, how many
    // arguments it got and the first one.
    void installStandIn();
    QStringList starts(int expected);
    void trigger(const char *component);

    // Holds the record file and the bin folder for every test; it is removed only when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_record;
    // PATH as it was at start, restored in init and cleanup because installStandIn and
    // noViewerShowsNothing replace it.
    QByteArray m_path;
    TForm1 *m_form = nullptr;
    // Taken from attachReferenceTexts and never deleted here.
    ReferenceMenus *m_menus = nullptr;
};

void ReferenceMenusTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Read once, before any test has changed PATH.
    m_path = qgetenv("PATH");
    m_record = m_dir.filePath(QStringLiteral("record"));
}

void ReferenceMenusTest::init()
{
    // Removing the record lets each test count only its own starts.
    QFile::remove(m_record);
    qputenv("PATH", m_path);
    m_form = new TForm1;
    m_menus = attachReferenceTexts(*m_form).menus;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void ReferenceMenusTest::cleanup()
{
    // Each test gets a fresh form from init, so no menu built in one test carries into the next.
    delete m_form;
    m_form = nullptr;
    qputenv("PATH", m_path);
}

void ReferenceMenusTest::installStandIn()
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + QStringLiteral("/notepad"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Appends one line per start, "<argument count>|<first argument>"; one argument
    // "/x/data/th.txt" gives "1|/x/data/th.txt".
    script.write("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + m_record.toUtf8() + "'\n");
    script.close();
    // Owner read, write and execute only: without the execute bit, the path lookup would not take
    // the script as a program.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Prepended so this notepad is found before any other on PATH.
    qputenv("PATH", bin.toUtf8() + ':' + m_path);
}

QStringList ReferenceMenusTest::starts(int expected)
{
    QStringList lines;
    // Waits for the starts expected; the caller compares what came.
    (void)QTest::qWaitFor([&] {
        QFile file(m_record);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return lines.size() >= expected;
    }, 5000);
    // A short extra wait and a fresh read catch any surplus starts, so a test expecting one start
    // sees two if two came.
    QTest::qWait(100); // nothing more arrives
    QFile file(m_record);
    if (file.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

void ReferenceMenusTest::trigger(const char *component)
{
    QAction *item = nullptr;
    // A catalogue index is also the item's index in m_menus; component is compared by content, and
    // the last match wins.
    for (std::size_t i = 0; i < std::size(reference::ReferenceCatalogue); ++i) {
        if (reference::ReferenceCatalogue[i].component == component)
            item = m_menus->item(i);
    }
    QVERIFY(item);
    item->trigger();
}

void ReferenceMenusTest::menusHoldTheCatalogue_data()
{
    // Asked for before any menu opened, as a double-click on a result asks
    // for its item: it builds its menu then, once.
    QTest::addColumn<QString>("askedFirst");
    // An empty name means nothing is asked before the menus are walked.
    QTest::newRow("nothing asked") << "";
    QTest::newRow("a digit's item") << "N13";
    QTest::newRow("a digit's sub-menu") << "N51";
    QTest::newRow("a row's item") << "N1471";
    QTest::newRow("Теория") << "N62";
}

void ReferenceMenusTest::menusHoldTheCatalogue()
{
    QFETCH(QString, askedFirst);
    const QByteArray asked = askedFirst.toUtf8();
    QObject *askedObject = nullptr;
    if (!asked.isEmpty()) {
        const auto entry = std::find_if(std::begin(reference::ReferenceCatalogue), std::end(reference::ReferenceCatalogue),
                                        [&](const reference::CatalogueEntry &e) { return e.component == asked.constData(); });
        QVERIFY(entry != std::end(reference::ReferenceCatalogue));
        const auto index = static_cast<reference::ItemIndex>(entry - std::begin(reference::ReferenceCatalogue));
        // Sub-menus are asked for by name and items by catalogue index; asking must create the
        // object with the component as its objectName.
        askedObject = entry->isSubmenu ? static_cast<QObject *>(m_menus->menu(asked.constData()))
                                       : static_cast<QObject *>(m_menus->item(index));
        QVERIFY(askedObject);
        QCOMPARE(askedObject->objectName(), askedFirst);
    }

    // As a user finds them, each menu opened from the bar.
    QHash<QString, QStringList> shown;
    QObject *foundAsked = nullptr;
    // The walk opens each menu from the bar; foundAsked must be the very object asked for earlier,
    // so asking built the shown object rather than a second one.
    test_support::walkMenus(m_form->menuBar(), [&](QMenu *menu) {
        if (menu->objectName() == askedFirst)
            foundAsked = menu;
        for (QAction *action : menu->actions()) {
            shown[menu->objectName()] << action->objectName() + u'=' + menuText(action);
            if (!action->menu() && action->objectName() == askedFirst)
                foundAsked = action;
        }
    });
    QCOMPARE(foundAsked, askedObject);

    // Every catalogue entry in its menu, in catalogue order, once.
    QHash<QString, QStringList> expected{{QStringLiteral("N1"), {"readingAction=Разбор", "keepPersonAction=Запомнить…", "peopleAction=Картотека",
                                                         "compareAction=Совместимость", "N65=О программе", "N2=Выход"}}};
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue)
        expected[q(entry.parent)] << q(entry.component) + u'=' + q(entry.caption);
    // 15 menus: N1, N3, the nine digit menus, N4, N5, N6 and N59; N3 holds the nine digit
    // sub-menus.
    QCOMPARE(expected.size(), 15);
    QCOMPARE(expected.value(QStringLiteral("N3")).size(), 9);
    QCOMPARE(expected.value(QStringLiteral("N11")).last(), QStringLiteral("N13=Шесть и более"));
    QCOMPARE(shown, expected);
}

void ReferenceMenusTest::accessLetters()
{
    // The letters as the menus have always had them, each menu as a user
    // first opens it.
    const QStringList expected{
        "bar: &Прога|&Числа|&Строки|С&толбцы|&Диагонали|&Разное",
        "N1: &Разбор|&Запомнить…|&Картотека|&Совместимость|&О программе|&Выход",
        "N3: &1 - характер|&2 - энергия|&3 - интерес к наукам|&4 - здоровье|&5 - логика и интуиция"
        "|&6 - физический труд|&7 - везение|&8 - чувство долга|&9 - память/ясновидение",
        "N11: &Характеристика|&Одна|&Две|&Три|&Четыре|&Пять|&Шесть и более",
        "N21: &Характеристика|&Нет|&Одна|&Две|&Три|&Четыре и более",
        "N31: &Характеристика|&Нет|&Одна|&Две|&Три|&Четыре и более",
        "N41: &Характеристика|&Нет|&Одна|&Две и более",
        "N51: &Характеристика|&Нет|&Одна|&Две|&Три и более",
        "N61: &Характеристика|&Нет|&Одна|&Две|&Три и более",
        "N71: &Характеристика|&Нет|&Одна|&Две|&Три и более",
        "N81: &Характеристика|&Нет|&Одна|&Две и более",
        "N91: &Характеристика|&Одна|&Две|&Три и более",
        "N4: &Первая - 1, 4, 7 - целеустремленность|&Вторая - 2, 5, 8 - качество семьянина"
        "|&Третья - 3, 6, 9 - стабильность",
        "N5: &Первый - 1, 2, 3 - самооценка|&Второй - 4, 5, 6 - обеспечение семьи|&Третий - 7, 8, 9 - сила таланта",
        "N6: &Восходящая - 3, 5, 7 - плотская|&Спадающая - 1, 5, 9 - духовная",
        "N59: &Теория|&Стабильность брака|&Даты после Y2K|&Весь документ",
    };
    // Keeps the '&' markers, unlike menuText, because the access letters are what is checked.
    const auto texts = [](const QList<QAction *> &actions) {
        QStringList texts;
        for (const QAction *action : actions)
            texts << action->text();
        return texts.join(u'|');
    };
    QStringList shown{QStringLiteral("bar: ") + texts(m_form->menuBar()->actions())};
    test_support::walkMenus(m_form->menuBar(), [&](QMenu *menu) {
        shown << menu->objectName() + QStringLiteral(": ") + texts(menu->actions());
    });
    QCOMPARE(shown, expected);
}

void ReferenceMenusTest::accessLettersReachUnopenedMenus()
{
    // The bar's Alt letters are shortcuts, which Qt delivers only to the active window.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QSignalSpy chosen(m_form->menuBar(), &QMenuBar::triggered);
    // Alt+Ч, 5, Д: "Числа", "5 - логика и интуиция", "Две", none of them
    // opened before.
    typeLetter(m_form, QChar(u'ч'), Qt::AltModifier);
    QTRY_VERIFY(m_form->menu("N3")->isVisible());
    // Once a menu is open, keys go to the active popup rather than the form.
    typeLetter(QApplication::activePopupWidget(), QChar(u'5'));
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("N51"));
    typeLetter(QApplication::activePopupWidget(), QChar(u'д'));
    // No popup left means the item was chosen and every menu closed.
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(chosen.count(), 1);
    // Under N51 the items run Характеристика N53, Нет N28, Одна N29, so Две is N30.
    QCOMPARE(chosen.at(0).at(0).value<QAction *>()->objectName(), QStringLiteral("N30"));
}

void ReferenceMenusTest::shortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("F1: Теория") << "N59" << "N62" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Ctrl+Q: Выход") << "N1" << "N2" << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void ReferenceMenusTest::shortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));

    // The key chooses the item before its menu ever opened.
    QSignalSpy chosen(m_form->menuBar(), &QMenuBar::triggered);
    QTest::keySequence(m_form, key);
    // Checked at once, without waiting, so the shortcut has to fire while the key sequence is
    // being sent.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QAction *>()->objectName(), item);
    // Choosing Выход leaves the form hidden, so it is shown again before its menu can be opened.
    if (!m_form->isVisible()) { // "Выход"
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }

    // The menu shows the key beside the item: without its keys, the menu is
    // narrower.
    QAction *action = test_support::findItem(m_form->menuBar(), item);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), key);
    QMenu *shown = m_form->menu(menu.toLatin1().constData());
    // Opens the menu from the bar the way a user would, so its size reflects how it is shown.
    m_form->menuBar()->setActiveAction(shown->menuAction());
    QTRY_VERIFY(shown->isVisible());
    const int withKey = shown->sizeHint().width();
    // With every shortcut cleared, the hint must narrow, which shows the keys took space beside
    // the items.
    for (QAction *each : shown->actions())
        each->setShortcut({});
    QVERIFY2(shown->sizeHint().width() < withKey, qPrintable(QString::number(withKey)));
    shown->hide();
}

void ReferenceMenusTest::pathIsProgramDirAndTail()
{
    // Backslashes in the tail become '/' and are appended to the program folder as given.
    QCOMPARE(referencePath(QStringLiteral("/opt/virdana"), "\\data\\1c.txt"), QStringLiteral("/opt/virdana/data/1c.txt"));
    // A program in the root: the separator doubles, as nothing is normalised.
    QCOMPARE(referencePath(QStringLiteral("/"), "\\data\\vrd.txt"), QStringLiteral("//data/vrd.txt"));
}

void ReferenceMenusTest::pathArrivesAsOneArgument_data()
{
    QTest::addColumn<QString>("folder");
    // Each folder must reach the viewer as one argument: the "1|" prefix checks the count, and the
    // rest checks the path.
    QTest::newRow("spaces") << "Program Files/Вирдана 1.1";
    QTest::newRow("shell metacharacters") << "a; touch PWNED1 $(touch PWNED2) `touch PWNED3` 'q\" & | > x";
    QTest::newRow("leading dash") << "-rf --help";
}

void ReferenceMenusTest::pathArrivesAsOneArgument()
{
    QFETCH(QString, folder);
    installStandIn();
    ProgramDir = m_dir.filePath(folder);
    QVERIFY(QDir().mkpath(ProgramDir));
    // The current folder is m_dir, so any file a shell created by a relative name would land where
    // the loop looks; "x" would come from the '>' redirection.
    QDir::setCurrent(m_dir.path());

    trigger("N62");
    const QStringList recorded = starts(1);
    QCOMPARE(recorded, QStringList{QStringLiteral("1|") + ProgramDir + QStringLiteral("/data/th.txt")});
    for (const char *name : {"PWNED1", "PWNED2", "PWNED3", "x"})
        QVERIFY(!QFile::exists(m_dir.filePath(QLatin1String(name))));
}

void ReferenceMenusTest::sameItemTwiceStartsTwoViewers()
{
    installStandIn();
    ProgramDir = QCoreApplication::applicationDirPath();
    // Two triggers must record two starts; nothing merges repeated choices.
    trigger("Y2K1");
    trigger("Y2K1");
    const QString line = QStringLiteral("1|") + ProgramDir + QStringLiteral("/data/y2k.txt");
    QCOMPARE(starts(2), QStringList({line, line}));
}

void ReferenceMenusTest::missingDataStillStartsViewer()
{
    installStandIn();
    // The folder is never created, yet the viewer still starts with the path, and no dialog or
    // popup appears.
    ProgramDir = m_dir.filePath(QStringLiteral("no data here"));
    trigger("N48");
    QCOMPARE(starts(1), QStringList{QStringLiteral("1|") + ProgramDir + QStringLiteral("/data/1c.txt")});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void ReferenceMenusTest::noViewerShowsNothing()
{
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    // PATH lists only an empty folder, so no notepad is found: nothing is recorded, and no window
    // or modal dialog opens.
    qputenv("PATH", empty.toUtf8());
    ProgramDir = QCoreApplication::applicationDirPath();
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    trigger("N64");
    QTest::qWait(200);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(!QFile::exists(m_record));

    // The window goes on charting.
    QWidget *picker = m_form->findChild<QWidget *>(QStringLiteral("Date"));
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("5511"));
}

void ReferenceMenusTest::overlongCommandIsNotStarted()
{
    installStandIn();
    // sizeof counts the terminating NUL, so the literal gives 21 and ProgramDir has 4077
    // characters; with the command written as in that literal, it is 4097 characters long.
    ProgramDir = u'/' + QString(4096 - int(sizeof("notepad /data/th.txt")) + 1, u'a');
    trigger("N62"); // one character over the buffer
    // One character shorter, the command is 4096 characters, and only this start is recorded.
    ProgramDir.chop(1);
    trigger("N62"); // exactly the buffer: started
    const QStringList recorded = starts(1);
    QCOMPARE(recorded.size(), 1);
    // The line is "1|" plus ProgramDir plus "/data/th.txt": 2 + 4076 + 12 = 4090 characters;
    // sizeof minus one drops the NUL.
    QCOMPARE(recorded.first().size(), 2 + ProgramDir.size() + int(sizeof("/data/th.txt")) - 1);
}

void ReferenceMenusTest::pathLookupSkipsRelativeFolders()
{
    installStandIn();
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QDir::setCurrent(bin);
    // "." and "bin" are skipped even though the current folder is bin and holds notepad; an empty
    // QString means not found.
    QCOMPARE(platform::findOnPath(QStringLiteral("notepad"), QStringLiteral(":.:bin"), u':'), QString());
    // A folder that does not exist is passed over, and the search goes on to the next entry.
    QCOMPARE(platform::findOnPath(QStringLiteral("notepad"), QStringLiteral("/nonexistent:") + bin, u':'),
             bin + QStringLiteral("/notepad"));
    // The record file exists but is not executable, so it is not returned as a program.
    QCOMPARE(platform::findOnPath(QStringLiteral("record"), m_dir.path(), u':'), QString()); // not a program
}

QTEST_MAIN(ReferenceMenusTest)
#include "tst_reference_menus.moc"
