// SPDX-License-Identifier: GPL-3.0-or-later
// The card index on the real main window: keeping the date on screen,
// finding people as one types, charting them, editing them by keyboard,
// removing and putting back, and nothing read before it is used.
#include "people/keep_person_dialog.h"
#include "people/people_launcher.h"
#include "people/people_model.h"
#include "people/people_store.h"
#include "people/people_window.h"
#include "people/person_picker.h"
#include "tform1.h"

#include "date_picker.h"
#include "date_picking.h"
#include "typing.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Wraps a list of person objects, already joined with commas, in the index file's envelope with
// its format tag and version 1. Each test can then write either a well-formed index or, by writing
// raw bytes, a broken one.
QByteArray indexFile(const char *people)
{
    return QByteArray(R"({"format": "virdana-people", "version": 1, "people": [)") + people + "]}";
}

// Four people, not in alphabetical order. The set has a lowercase name and names starting with Ё
// and with Е, so the sorting, case and е/ё checks in the filter rows have something to tell apart.
// Only анна has a note and only her date is in 1985.
const char *const kFour = R"({"id": "e1", "name": "Ёлкина Дарья", "date": "1974-04-04", "note": ""},
                             {"id": "a1", "name": "анна", "date": "1985-10-05", "note": "сестра"},
                             {"id": "b1", "name": "Борис", "date": "2001-02-09", "note": ""},
                             {"id": "e2", "name": "Елисеев", "date": "1981-01-27", "note": ""})";

// Reads back what the store wrote, using the same people::readPeople parser. A file that cannot be
// opened, such as one that was set aside, gives an empty list instead of a failure.
std::vector<people::Person> onDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).people;
}

} // namespace

class PeopleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsReadAtStart();
    void saysWhenTheFileIsSetAside();
    void keepsTheDateOnScreen();
    void filterFindsAsOneTypes_data();
    void filterFindsAsOneTypes();
    void enterChartsThePerson();
    void editsByKeyboard();
    void removesAndPutsBack();
    void pickerTakesAPerson();
    void accessibleNames();

private:
    // Replaces whatever is at m_path, which init has just removed. Each test therefore starts
    // either from the bytes it writes here or from no file at all.
    void writeIndex(const QByteArray &bytes)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    DatePicker *picker() const { return m_form->findChild<DatePicker *>(QStringLiteral("Date")); }
    void pickDate(QDate date) { test_support::pickAsUser(picker(), date); }
    // Opens the card index as a user does, with Ctrl+K on the main window, and then asks the
    // launcher for the window it made. Returns null when no window came up or it never got
    // exposed, so callers only need QVERIFY(window).
    PeopleWindow *openIndex()
    {
        QTest::keyClick(m_form, Qt::Key_K, Qt::ControlModifier);
        PeopleWindow *window = m_launcher->window();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    // Looks up a child of the people window by its object name, which is how every test reaches
    // the filter, list, edit fields, notice and undo bar.
    template <typename T> T *field(PeopleWindow *window, const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    // Lives as long as the test object, so the file in it would survive from one test function to
    // the next unless init removes it.
    QTemporaryDir m_dir;
    QString m_path;
    TForm1 *m_form = nullptr;
    PeopleLauncher *m_launcher = nullptr;
};

void PeopleWindowTest::init()
{
    m_path = m_dir.filePath(QStringLiteral("people.json"));
    // Removes the index left by the previous test function before the launcher is tied to this
    // path.
    QFile::remove(m_path);
    m_form = new TForm1;
    // The launcher is connected to the form and the file path before the form is shown, so the
    // Ctrl+K and Ctrl+D keys are wired when the tests press them.
    m_launcher = connectPeople(m_form, m_path);
    m_form->show();
    m_form->activateWindow();
    // The form must be the active window before the keyboard shortcuts sent to it are tried.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void PeopleWindowTest::cleanup()
{
    // A new form is built in each init, so no dialog, window or chosen date from one test reaches
    // the next.
    delete m_form;
    m_form = nullptr;
}

void PeopleWindowTest::nothingIsReadAtStart()
{
    writeIndex(indexFile(kFour));
    // The file already exists, but the store has not read it: loading waits until the index is
    // opened.
    QVERIFY(!m_launcher->store()->loaded());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Вирдана"));
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    QVERIFY(m_launcher->store()->loaded());
    QCOMPARE(window->model()->rowCount(), 4);
}

void PeopleWindowTest::saysWhenTheFileIsSetAside()
{
    // The file is cut off in the middle of a key, so it cannot be parsed.
    writeIndex("{\"format\": \"virdana-people\", \"vers");
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    auto *notice = field<QLabel>(window, "noticeLabel");
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().startsWith(QStringLiteral("Файл картотеки не удалось прочитать")), qPrintable(notice->text()));
    // After a failed read, nothing is left at m_path. The window starts with an empty list and
    // explains why in the notice.
    QVERIFY(!QFile::exists(m_path));
    QCOMPARE(window->model()->rowCount(), 0);
}

void PeopleWindowTest::keepsTheDateOnScreen()
{
    // The main window's date is set by stepping the picker as a user would. Ctrl+D then opens the
    // modal dialog that keeps that date as a person.
    pickDate(QDate(1985, 10, 5));
    QTest::keyClick(m_form, Qt::Key_D, Qt::ControlModifier);
    auto *dialog = m_form->findChild<KeepPersonDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(dialog->isModal());
    // The name takes the keys first, then the note; Enter in the note is a
    // new line, in the name it keeps the date.
    QWidget *name = dialog->focusWidget();
    QCOMPARE(name->accessibleName(), QStringLiteral("Имя"));
    typeText(name, QStringLiteral("Анна"));
    QTest::keyClick(name, Qt::Key_Tab);
    QWidget *note = dialog->focusWidget();
    QCOMPARE(note->accessibleName(), QStringLiteral("Заметка"));
    typeText(note, QStringLiteral("сестра"));
    QTest::keyClick(note, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(dialog->focusWidget(), name);
    // Return in the name field saves the person. QTRY_COMPARE polls until the file holds exactly
    // one person.
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(onDisk(m_path).size(), std::size_t(1));
    const people::Person kept = onDisk(m_path).front();
    QCOMPARE(kept.name, std::string("Анна"));
    QCOMPARE(kept.note, std::string("сестра"));
    QCOMPARE(kept.date, (chart::CivilDate{1985, 10, 5}));
    // Once the shown date belongs to someone, the main window's title gains that person's name
    // after a dash.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Вирдана — Анна"));

    // Another date: nobody's.
    pickDate(QDate(1985, 10, 6));
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Вирдана"));
}

void PeopleWindowTest::filterFindsAsOneTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // The names in the order the model lists them: анна comes first despite its lowercase letter,
    // and Ёлкина Дарья comes after Елисеев.
    const QStringList all = QString::fromUtf8("анна,Борис,Елисеев,Ёлкина Дарья").split(u',');
    QTest::newRow("nothing typed") << QString() << all;
    // "елк" matches the start of Ёлкина, so е and ё count as the same letter when matching.
    QTest::newRow("е finds ё") << QStringLiteral("елк") << QStringList{all[3]};
    QTest::newRow("ё finds е") << QStringLiteral("Ёли") << QStringList{all[2]};
    QTest::newRow("case ignored") << QStringLiteral("АННА") << QStringList{all[0]};
    QTest::newRow("inside a name") << QStringLiteral("дар") << QStringList{all[3]};
    // Digits match the stored date, 1985-10-05, so only анна is listed.
    QTest::newRow("by date") << QStringLiteral("1985") << QStringList{all[0]};
    // Жанна contains "анна", but the typed text must appear whole inside an entry, so no one is
    // listed.
    QTest::newRow("nobody") << QStringLiteral("Жанна") << QStringList{};
}

void PeopleWindowTest::filterFindsAsOneTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    writeIndex(indexFile(kFour));
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    auto *filter = field<QLineEdit>(window, "filterEdit");
    // The filter holds focus as soon as the window opens, so typing needs no click first.
    QCOMPARE(QApplication::focusWidget(), filter);
    typeText(filter, typed);
    QStringList listed;
    // Reads the model after filtering, so rowCount counts only the rows still shown.
    for (int row = 0; row < window->model()->rowCount(); ++row)
        listed << window->model()->index(row, PeopleModel::NameColumn).data().toString();
    QCOMPARE(listed, shown);
}

void PeopleWindowTest::enterChartsThePerson()
{
    writeIndex(indexFile(kFour));
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    QSignalSpy charted(m_form, &TForm1::charted);
    typeText(field<QLineEdit>(window, "filterEdit"), QStringLiteral("бор"));
    // After "бор" only Борис is left, and Return in the filter charts him without moving focus to
    // the list.
    QTest::keyClick(field<QLineEdit>(window, "filterEdit"), Qt::Key_Return);
    QCOMPARE(charted.size(), 1);
    QCOMPARE(m_form->currentDate(), QDate(2001, 2, 9));
    // Label1 must show what computeChart gives for the form's own text of that date, whatever the
    // user's date format.
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label1"))->text().toStdString(),
             chart::computeChart(m_form->dateTextOf(QDate(2001, 2, 9))).digits);
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Вирдана — Борис"));

    // A double-click on another.
    auto *list = field<QTreeView>(window, "list");
    // Clearing the filter brings all four rows back, so row 0 is анна, whose date 1985-10-05
    // becomes the form's date.
    field<QLineEdit>(window, "filterEdit")->clear();
    const QPoint row = list->visualRect(window->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    // The single click before the double-click does not chart: after both, the count has gone up
    // by exactly one.
    QCOMPARE(charted.size(), 2);
    QCOMPARE(m_form->currentDate(), QDate(1985, 10, 5));
}

void PeopleWindowTest::editsByKeyboard()
{
    writeIndex(indexFile(kFour));
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    auto *list = field<QTreeView>(window, "list");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down); // Борис
    // Opening the window makes the first row, анна (a1), current, so one Down lands on b1.
    QCOMPARE(window->currentId(), std::string("b1"));

    // F2 moves focus to the name field with its text ready to be replaced, since the typing that
    // follows replaces "Борис" instead of adding to it.
    QTest::keyClick(window, Qt::Key_F2);
    auto *name = field<QLineEdit>(window, "nameEdit");
    QCOMPARE(QApplication::focusWidget(), name);
    typeText(name, QStringLiteral("Борис Ильич"));
    QTest::keyClick(name, Qt::Key_Tab);
    auto *date = field<DatePicker>(window, "datePicker");
    QCOMPARE(QApplication::focusWidget(), date);
    // With the day section current, Up turns 9 February into 10 February.
    QTest::keyClick(date, Qt::Key_Up); // the day: 10 February
    QTest::keyClick(date, Qt::Key_Tab);
    auto *note = field<QPlainTextEdit>(window, "noteEdit");
    QCOMPARE(QApplication::focusWidget(), note);
    typeText(note, QStringLiteral("коллега"));
    // Leaving the note with Tab is enough to write all three changes. No save key is pressed and
    // the file is read without waiting.
    QTest::keyClick(note, Qt::Key_Tab);

    const auto file = onDisk(m_path);
    const auto boris = std::find_if(file.begin(), file.end(), [](const people::Person &p) { return p.id == "b1"; });
    QVERIFY(boris != file.end());
    QCOMPARE(boris->name, std::string("Борис Ильич"));
    QCOMPARE(boris->date, (chart::CivilDate{2001, 2, 10}));
    QCOMPARE(boris->note, std::string("коллега"));

    // A blank name is refused, and the old one stays.
    QTest::keyClick(window, Qt::Key_F2);
    // Delete empties the name because F2 left it all selected. Return then refuses the empty name,
    // the field shows the saved name again and the notice explains why.
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("Борис Ильич"));
    QVERIFY(field<QLabel>(window, "noticeLabel")->text().startsWith(QStringLiteral("Имя не может быть пустым")));
}

void PeopleWindowTest::removesAndPutsBack()
{
    writeIndex(indexFile(kFour));
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    auto *list = field<QTreeView>(window, "list");
    list->setFocus();
    QCOMPARE(window->currentId(), std::string("a1"));
    // A copy of the store before the removal. After undo, the file must match it whole, ids and
    // notes included.
    const std::vector<people::Person> before = m_launcher->store()->people();

    // Delete on the list removes the person at once, with no question. Both the file and the model
    // drop to three rows.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(onDisk(m_path).size(), std::size_t(3));
    QCOMPARE(window->model()->rowCount(), 3);
    QCOMPARE(window->currentId(), std::string("b1")); // the next one
    QVERIFY(field<QWidget>(window, "undoBar")->isVisible());
    QCOMPARE(field<QLabel>(window, "undoLabel")->text(), QStringLiteral("Удалено из картотеки: анна."));

    // Ctrl+Z restores the file exactly, makes анна current again and hides the undo bar.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk(m_path), before);
    QCOMPARE(window->currentId(), std::string("a1"));
    QVERIFY(!field<QWidget>(window, "undoBar")->isVisible());
}

void PeopleWindowTest::pickerTakesAPerson()
{
    writeIndex(indexFile(kFour));
    // choosePerson runs a modal picker and does not return until it closes. The keys are therefore
    // sent from a zero-delay timer that fires inside the picker's event loop.
    QTimer::singleShot(0, this, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<PersonPicker *>(dialog));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget *filter = dialog->focusWidget();
        QCOMPARE(filter->accessibleName(), QStringLiteral("Поиск"));
        typeText(filter, QStringLiteral("ел"));
        // Down and Return are sent to the filter, which still has focus; the picker moves through
        // the list and accepts the row from there.
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(filter, Qt::Key_Return);
    });
    const auto chosen = m_launcher->choosePerson(m_form);
    QVERIFY(chosen);
    // "ел" finds Елисеев and Ёлкина; Down takes the second.
    QCOMPARE(QString::fromStdString(chosen->name), QStringLiteral("Ёлкина Дарья"));
}

void PeopleWindowTest::accessibleNames()
{
    // No index file is written, so the window opens on an empty store; its fields still need their
    // names.
    PeopleWindow *window = openIndex();
    QVERIFY(window);
    const std::pair<const char *, const char *> named[] = {
        {"filterEdit", "Поиск"}, {"list", "Люди"}, {"nameEdit", "Имя"},
        {"datePicker", "Дата рождения"}, {"noteEdit", "Заметка"}};
    for (const auto &[object, name] : named) {
        QWidget *widget = field<QWidget>(window, object);
        // Fails with the object name when no child has it.
        QVERIFY2(widget, object);
        // Reads the name through QAccessible, as assistive tools would, instead of reading the
        // widget property.
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

QTEST_MAIN(PeopleWindowTest)
#include "tst_people_window.moc"
