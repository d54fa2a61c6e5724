// SPDX-License-Identifier: GPL-3.0-or-later
// The index file under real processes: one killed at random moments while
// it saves a large index, and two changing it at once.
#include "people/people_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

people::ReadResult readBack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "cannot open"};
    const QByteArray bytes = file.readAll();
    return people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void writeLargeIndex(const QString &path, int count)
{
    std::vector<people::Person> all;
    for (int i = 0; i < count; ++i) {
        all.push_back({QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toStdString(),
                       QStringLiteral("Человек %1").arg(i).toStdString(),
                       {1900 + i % 200, 1 + i % 12, 1 + i % 28},
                       "заметка, чтобы файл был побольше"});
    }
    QVERIFY(saveFileAtomically(path, people::writePeopleJson(all), nullptr));
}

} // namespace

class PeopleProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLeavesAWholeFile();
    void twoCopiesAtOnceLoseNothing();

private:
    QTemporaryDir m_dir;
};

void PeopleProcessesTest::killedWhileSavingLeavesAWholeFile()
{
    constexpr int kPeople = 10000; // about 1 MB: a save takes a while
    const QString path = m_dir.filePath(QStringLiteral("killed/people.json"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeLargeIndex(path, kPeople);
    // A fixed seed: a failing moment can be found again.
    QRandomGenerator random(20261216);
    int renamed = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(VIRDANA_PEOPLE_WRITER), {QStringLiteral("churn"), path});
        // After its first save, a moment anywhere in the saves that follow.
        QVERIFY(writer.waitForReadyRead(60000));
        QTest::qSleep(static_cast<int>(random.bounded(0, 400)));
        writer.kill(); // SIGKILL: no chance to tidy up
        QVERIFY(writer.waitForFinished(10000));

        const people::ReadResult read = readBack(path);
        QVERIFY2(read.ok(), read.error.c_str());
        QCOMPARE(read.people.size(), std::size_t(kPeople));
        for (const people::Person &person : read.people) {
            if (QString::fromStdString(person.name).startsWith(QStringLiteral("Переименованный")))
                ++renamed;
        }
    }
    // The kills did fall among saves that had been made.
    QVERIFY(renamed > 0);
}

void PeopleProcessesTest::twoCopiesAtOnceLoseNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("shared/people.json"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeLargeIndex(path, 500);
    constexpr int kEach = 40;
    QProcess first, second;
    first.start(QStringLiteral(VIRDANA_PEOPLE_WRITER), {QStringLiteral("add"), path, QStringLiteral("Первый"), QString::number(kEach)});
    second.start(QStringLiteral(VIRDANA_PEOPLE_WRITER), {QStringLiteral("add"), path, QStringLiteral("Второй"), QString::number(kEach)});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const people::ReadResult read = readBack(path);
    QVERIFY2(read.ok(), read.error.c_str());
    QSet<QString> names;
    for (const people::Person &person : read.people)
        names.insert(QString::fromStdString(person.name));
    QCOMPARE(read.people.size(), std::size_t(500 + 2 * kEach));
    for (int i = 1; i <= kEach; ++i) {
        QVERIFY(names.contains(QStringLiteral("Первый %1").arg(i)));
        QVERIFY(names.contains(QStringLiteral("Второй %1").arg(i)));
    }
}

QTEST_GUILESS_MAIN(PeopleProcessesTest)
#include "tst_people_processes.moc"
