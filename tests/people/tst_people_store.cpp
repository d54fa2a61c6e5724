// SPDX-License-Identifier: GPL-3.0-or-later
// The kept people in their file: written only on a change, replayed on
// what another copy saved, bad files set aside and never written over,
// import and export.
#include "people/people_store.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using people::Person;

namespace {

// Gives an empty array when the file cannot be opened, the same result as for an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file with exactly these bytes; the byte count is checked so that a short write
// fails.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads a file as the program does; on a bad file the reason goes to the log and an empty list
// comes back, so the comparison that follows fails visibly.
std::vector<Person> onDisk(const QString &path)
{
    const QByteArray bytes = readAll(path);
    people::ReadResult read = people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.ok())
        qWarning("%s", read.error.c_str());
    return read.people;
}

// Names in list order, so a comparison also checks the store's ordering.
QStringList names(const std::vector<Person> &list)
{
    QStringList out;
    for (const Person &person : list)
        out << QString::fromStdString(person.name);
    return out;
}

// The records are inserted raw between the brackets, so they may span several lines.
QByteArray goodFile(const char *people)
{
    return QByteArray(R"({"format": "virdana-people", "version": 1, "people": [)") + people + "]}";
}

} // namespace

class PeopleStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Each test uses people.json in the shared temporary folder, which is usable only if it was
    // created.
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(QStringLiteral("people.json")); }
    // Deletes every file a test left, hidden ones too, so whatever a save leaves beside the file
    // does not reach the next test.
    void cleanup()
    {
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m_dir.filePath(name));
    }

    void nothingWrittenUntilAChange();
    void changesReachTheFile();
    void russianOrder();
    void badFilesAreSetAside_data();
    void badFilesAreSetAside();
    void namesakesAreKeptBoth();
    void twoCopiesLoseNothing();
    void unwritableFolderKeepsTheChange();
    void savedPastAReader();
    void importMergesByNameAndDate();
    void exportChosenToJsonAndCsv();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void PeopleStoreTest::nothingWrittenUntilAChange()
{
    PeopleStore store(m_path);
    QVERIFY(store.load());
    QVERIFY(store.people().empty());
    // Loading a missing file succeeds with an empty list and creates nothing, not even a hidden
    // file beside it.
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void PeopleStoreTest::changesReachTheFile()
{
    // Two folders in this path do not exist yet; the first save creates them.
    PeopleStore store(m_dir.filePath(QStringLiteral("a folder/not made yet/people.json")));
    QString error;
    // Gives something that tests true on success and dereferences to the new person's id; a failed
    // save is reported through the error argument.
    const auto anna = store.add(QStringLiteral("  Анна  "), {1985, 10, 5}, QStringLiteral("сестра"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto ivan = store.add(QStringLiteral("Иван"), {2000, 1, 1}, {});
    QVERIFY(anna && ivan);
    QVERIFY(store.rename(*anna, QStringLiteral("Анна Петровна")));
    QVERIFY(store.setDate(*ivan, {1999, 12, 29}));
    QVERIFY(store.setNote(*ivan, QStringLiteral("брат\nмладший")));

    // No save call was made: each change was written as it happened, so the file already equals
    // the list in memory.
    const std::vector<Person> file = onDisk(store.path());
    QCOMPARE(file, store.people());
    QCOMPARE(names(file), QStringList({QStringLiteral("Анна Петровна"), QStringLiteral("Иван")}));
    // The CivilDate sits in parentheses because the commas in its braces would otherwise split the
    // macro's arguments.
    QCOMPARE(file[1].date, (chart::CivilDate{1999, 12, 29}));
    QCOMPARE(file[1].note, std::string("брат\nмладший"));
    QCOMPARE(file[0].note, std::string("сестра"));

    const Person removed = file[0];
    QVERIFY(store.remove(*anna));
    QCOMPARE(names(onDisk(store.path())), QStringList({QStringLiteral("Иван")}));
    // restore brings back the removed person with the same id and fields, so the file returns to
    // its earlier state.
    QVERIFY(store.restore(removed));
    QCOMPARE(onDisk(store.path()), file);

    // Read again by a new copy of the program: the same.
    PeopleStore again(store.path());
    QVERIFY(again.load());
    QCOMPARE(again.people(), file);
}

void PeopleStoreTest::russianOrder()
{
    PeopleStore store(m_path);
    for (const char *name : {"ёлкина", "Елисеев", "Яна", "анна", "Ёж", "Борис", "Zoe", "адам", "Ежов"})
        store.add(QString::fromUtf8(name), {2000, 1, 1}, {});
    // Kept sorted with Latin before Cyrillic, case ignored and ё sorted as е: Ёж comes before
    // Ежов, and Елисеев before ёлкина.
    QCOMPARE(names(store.people()),
             QString::fromUtf8("Zoe адам анна Борис Ёж Ежов Елисеев ёлкина Яна").split(u' '));
}

void PeopleStoreTest::badFilesAreSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Each row pairs bad bytes with a fragment that the notice must contain, matched ignoring
    // case.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("пуст");
    // The first 60 bytes stop inside the key "name" of the first record, so the file is
    // unfinished, not badly encoded.
    QTest::newRow("truncated") << goodFile(R"({"name": "Анна", "date": "1985-10-05"})").left(60)
                               << QStringLiteral("обрывается");
    // An empty fragment checks no wording, only that the file is set aside.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << QString();
    QTest::newRow("wrong types") << goodFile(R"({"name": 5, "date": "1985-10-05"})") << QStringLiteral("Запись 1");
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "virdana-people", "version": 2, "people": []})") << QStringLiteral("новой");
    QTest::newRow("not ours") << QByteArray(R"({"people": []})") << QStringLiteral("format");
    // The header without its closing "]}" and then kMaxFileBytes + 1 spaces: unfinished too, but
    // the size limit is the reason given.
    QByteArray large(static_cast<qsizetype>(people::kMaxFileBytes) + 1, ' ');
    large.prepend(goodFile("").chopped(2));
    QTest::newRow("very large") << large << QStringLiteral("64");
}

void PeopleStoreTest::badFilesAreSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    write(m_path, bytes);

    PeopleStore store(m_path);
    QVERIFY(!store.load());
    const QString notice = store.takeNotice();
    // One sentence that names where the file went and why.
    QVERIFY2(notice.endsWith(u'.') && notice.count(QStringLiteral(". ")) == 0, qPrintable(notice));
    QVERIFY2(notice.contains(reason, Qt::CaseInsensitive), qPrintable(notice));
    // The bad file is renamed beside the original to a people.unreadable-*.json name; exactly one
    // must exist, and the notice names it.
    const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("people.unreadable-*.json")});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(notice.contains(aside.first()), qPrintable(notice));
    // Nothing stays at the original path, so a later save cannot write over the bad bytes.
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(store.people().empty());

    // The next change starts a new file; the old one is untouched.
    QVERIFY(store.add(QStringLiteral("Анна"), {1985, 10, 5}, {}));
    QCOMPARE(names(onDisk(m_path)), QStringList{QStringLiteral("Анна")});
    // The copy set aside keeps every byte it had.
    QVERIFY(readAll(m_dir.filePath(aside.first())) == bytes);
}

void PeopleStoreTest::namesakesAreKeptBoth()
{
    // Two people of one name, even of one date, are not a broken file.
    write(m_path, goodFile(R"({"id": "a1", "name": "Иван", "date": "1990-03-08"},
                             {"id": "a1", "name": "Иван", "date": "1990-03-08", "note": "другой"})"));
    PeopleStore store(m_path);
    QVERIFY(store.load());
    // Two records with the same id, name and date load without any notice.
    QVERIFY(store.takeNotice().isEmpty());
    QCOMPARE(store.people().size(), std::size_t(2));
    // The second one's id was taken: it gets its own, and both survive a save.
    QVERIFY(store.people()[0].id != store.people()[1].id);
    QVERIFY(store.setNote(store.people()[0].id, QStringLiteral("первый")));
    // Changing one person saves both, not just the one changed.
    QCOMPARE(onDisk(m_path).size(), std::size_t(2));
}

void PeopleStoreTest::twoCopiesLoseNothing()
{
    write(m_path, goodFile(R"({"id": "a1", "name": "Анна", "date": "1985-10-05", "note": ""})"));
    PeopleStore first(m_path);
    PeopleStore second(m_path);
    QVERIFY(first.load());
    // Both copies load the same one-person file before either of them changes it.
    QVERIFY(second.load());

    // Each copy changes what the other does not know of yet.
    QVERIFY(first.add(QStringLiteral("Борис"), {1990, 3, 8}, {}));
    QVERIFY(second.add(QStringLiteral("Вера"), {2001, 7, 14}, {}));
    QVERIFY(first.rename("a1", QStringLiteral("Анна Сергеевна")));
    // The first copy renamed Анна and the second set her note, neither knowing of the other's
    // change.
    QVERIFY(second.setNote("a1", QStringLiteral("подруга")));

    // Each save replays its change on what the other copy saved, so the file holds both new people
    // and both changes to Анна.
    const std::vector<Person> file = onDisk(m_path);
    QCOMPARE(names(file), QString::fromUtf8("Анна Сергеевна,Борис,Вера").split(u','));
    QCOMPARE(file[0].note, std::string("подруга"));
    // The second copy saved last and already matches the file; the first sees the merged list only
    // after it loads again.
    QCOMPARE(second.people(), file);
    QVERIFY(first.load());
    QCOMPARE(first.people(), file);
}

void PeopleStoreTest::unwritableFolderKeepsTheChange()
{
    // A file where the folder should be: nothing can be written there,
    // whoever the user is.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    write(blocker, "x");
    // The folder in this path is the plain file just written, so no save can create it.
    PeopleStore store(QDir(blocker).filePath(QStringLiteral("people.json")));
    QString error;
    // add still succeeds: the person stays in memory and the failed save comes back as a sentence
    // about the folder.
    QVERIFY(store.add(QStringLiteral("Анна"), {1985, 10, 5}, {}, &error));
    QVERIFY2(error.startsWith(QStringLiteral("В папку «")) && error.endsWith(u'.'), qPrintable(error));
    // Still on screen, and saved with the next change that can be.
    QCOMPARE(names(store.people()), QStringList{QStringLiteral("Анна")});
    QVERIFY(QFile::remove(blocker));
    error.clear();
    // With the blocker gone, the next save creates the folder and writes both people.
    QVERIFY(store.add(QStringLiteral("Борис"), {1990, 3, 8}, {}, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(names(onDisk(store.path())), QString::fromUtf8("Анна,Борис").split(u','));
}

void PeopleStoreTest::savedPastAReader()
{
    PeopleStore store(m_path);
    QVERIFY(store.add(QStringLiteral("Анна"), {1985, 10, 5}, {}));

    // Another program reads the file for a moment, as another copy does on
    // its way to the list: Windows will not replace the file meanwhile.
    QSemaphore opened;
    // Opens the file, signals whether or not the open worked, and holds it for 300 ms only if it
    // did.
    std::unique_ptr<QThread> reader(QThread::create([&] {
        QFile file(m_path);
        const bool open = file.open(QIODevice::ReadOnly);
        opened.release();
        if (open)
            QThread::msleep(300);
    }));
    reader->start();
    // Waits until the reader has tried to open the file, so the save below runs while the file is
    // held.
    opened.acquire();
    QString error;
    // This save must get past the reader with no error.
    store.add(QStringLiteral("Борис"), {1990, 3, 8}, {}, &error);
    QVERIFY(reader->wait());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(names(onDisk(m_path)), QString::fromUtf8("Анна,Борис").split(u','));

#ifdef Q_OS_WIN
    // Held open throughout: the change waits for the next save, and the
    // system's reason, a sentence of its own, ends ours once.
    {
        QFile held(m_path);
        // Held open through the whole save, which then fails on Windows; Вера stays in memory,
        // unsaved.
        QVERIFY(held.open(QIODevice::ReadOnly));
        error.clear();
        store.add(QStringLiteral("Вера"), {2001, 7, 14}, {}, &error);
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать файл «")), qPrintable(error));
        // The message ends in exactly one period, though the system's reason brings its own.
        QVERIFY2(error.endsWith(u'.') && !error.endsWith(QStringLiteral("..")), qPrintable(error));
    }
    error.clear();
    // With the file released, this save writes Вера along with Глеб.
    store.add(QStringLiteral("Глеб"), {2010, 2, 28}, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(names(onDisk(m_path)), QString::fromUtf8("Анна,Борис,Вера,Глеб").split(u','));
#endif
}

void PeopleStoreTest::importMergesByNameAndDate()
{
    PeopleStore store(m_path);
    store.add(QStringLiteral("Анна"), {1985, 10, 5}, {});
    const QString incoming = m_dir.filePath(QStringLiteral("Мои люди.json"));
    // Against the one person in the store: an exact match, one differing only by surrounding
    // spaces, a namesake with another date, and Глеб twice.
    write(incoming, goodFile(R"({"name": "Анна", "date": "1985-10-05"},
                                {"name": " Анна ", "date": "1985-10-05"},
                                {"name": "Анна", "date": "1986-10-05", "note": "тёзка"},
                                {"name": "Глеб", "date": "2010-02-28"},
                                {"name": "Глеб", "date": "2010-02-28"})"));
    QString report;
    QVERIFY(store.importFile(incoming, &report));
    // Two added, the 1986 Анна and the first Глеб; three already there: the exact Анна, the spaced
    // Анна once trimmed, and the second Глеб, which matches the first just added.
    QCOMPARE(report, QStringLiteral("Из файла «Мои люди.json» добавлено: 2, уже были в картотеке: 3."));
    QCOMPARE(names(onDisk(m_path)), QString::fromUtf8("Анна,Анна,Глеб").split(u','));

    // Again: nothing more.
    QVERIFY(store.importFile(incoming, &report));
    QCOMPARE(store.people().size(), std::size_t(3));

    write(incoming, "not json");
    // A file that does not read changes nothing, and the report names it by its file name only.
    QVERIFY(!store.importFile(incoming, &report));
    QVERIFY2(report.startsWith(QStringLiteral("Файл «Мои люди.json» не прочитан: ")), qPrintable(report));
    QCOMPARE(store.people().size(), std::size_t(3));

    // Gone: the system's reason, which on Windows is a sentence of its own,
    // ends the report once.
    QVERIFY(QFile::remove(incoming));
    // A missing file gives the open error with the full path in native separators.
    QVERIFY(!store.importFile(incoming, &report));
    QVERIFY2(report.startsWith(QStringLiteral("Не удалось открыть файл «%1»: ").arg(QDir::toNativeSeparators(incoming))),
             qPrintable(report));
    QVERIFY2(report.endsWith(u'.') && !report.endsWith(QStringLiteral("..")), qPrintable(report));
}

void PeopleStoreTest::exportChosenToJsonAndCsv()
{
    PeopleStore store(m_path);
    // A comma and quotes in the name exercise CSV quoting.
    const auto anna = store.add(QStringLiteral("Анна, \"Аня\""), {1985, 10, 5}, {});
    store.add(QStringLiteral("Борис"), {1990, 3, 8}, {});
    const QString folder = m_dir.filePath(QStringLiteral("Экспорт с пробелами"));
    QVERIFY(QDir().mkpath(folder));

    QString error;
    const QString json = QDir(folder).filePath(QStringLiteral("все.json"));
    // An empty choice exports everyone.
    QVERIFY(store.exportJson(json, {}, &error));
    QCOMPARE(onDisk(json), store.people());

    const QString csv = QDir(folder).filePath(QStringLiteral("одна.csv"));
    // Only the chosen person is written, and the empty note leaves the row ending in a comma.
    QVERIFY(store.exportCsv(csv, {*anna}, &error));
    QCOMPARE(readAll(csv), QByteArray("\xEF\xBB\xBFname,date,note\r\n\"Анна, \"\"Аня\"\"\",05.10.1985,\r\n"));

    // An exported file imports back into an empty index whole.
    PeopleStore other(m_dir.filePath(QStringLiteral("other.json")));
    QString report;
    QVERIFY(other.importFile(json, &report));
    // The exported JSON reads back whole into a store that started without a file.
    QCOMPARE(names(other.people()), names(store.people()));
}

QTEST_GUILESS_MAIN(PeopleStoreTest)
#include "tst_people_store.moc"
