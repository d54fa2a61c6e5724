// SPDX-License-Identifier: GPL-3.0-or-later
// The card index in the program's own data folder on Windows: named as the
// program names itself, its file is %APPDATA%\virdana\people.json, and a
// person kept there by one run is read back by the next.
//
// The restart is a second process: CTest runs keepsAPerson, then
// readsItBackAfterARestart on its own.
#include "people/people_store.h"
#include "program_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("Ёлкина Дарья Юрьевна");
constexpr chart::CivilDate kDate{1974, 4, 4};

// Where Windows keeps the user's roaming application data, as the system
// gives it to every program.
QString expectedPath()
{
    return qEnvironmentVariable("APPDATA") + QStringLiteral("\\virdana\\people.json");
}

} // namespace

class PeopleDataFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileIsInAppData();
    void keepsAPerson();
    void readsItBackAfterARestart();

private:
    bool m_keptHere = false;
};

void PeopleDataFolderTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("APPDATA"), "the system gives no APPDATA");
    setProgramName();
}

void PeopleDataFolderTest::fileIsInAppData()
{
    QCOMPARE(QDir::toNativeSeparators(PeopleStore::defaultPath()), expectedPath());
}

void PeopleDataFolderTest::keepsAPerson()
{
    // A fresh start, so that what the next run reads is this run's.
    QFile::remove(expectedPath());
    PeopleStore store;
    QVERIFY(store.load());
    QVERIFY(store.people().empty());
    QString error;
    QVERIFY(store.add(kName, kDate, QStringLiteral("записана до перезапуска"), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QFile::exists(expectedPath()));
    m_keptHere = true;
}

void PeopleDataFolderTest::readsItBackAfterARestart()
{
    if (m_keptHere)
        QSKIP("not a restart: run this alone, after keepsAPerson");
    PeopleStore store;
    QVERIFY2(store.load(), qPrintable(store.takeNotice()));
    const auto kept = std::find_if(store.people().begin(), store.people().end(), [](const people::Person &person) {
        return person.name == kName.toStdString();
    });
    QVERIFY2(kept != store.people().end(), "the person kept before the restart is not in the card index");
    QCOMPARE(kept->date, kDate);
    QCOMPARE(kept->note, std::string("записана до перезапуска"));
}

QTEST_GUILESS_MAIN(PeopleDataFolderTest)
#include "tst_people_data_folder.moc"
