// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <set>

namespace {

using people::Change;
using people::Person;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString qstring(const std::string &text)
{
    return QString::fromStdString(text);
}

// Combines the modification time in milliseconds, times 1000, with the size modulo 1000: a time of
// 1000 ms and a size of 2345 bytes give 1000345. A missing file gives -1.
qint64 stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    // The size as well: two saves may fall within one tick of the clock.
    return info.lastModified().toMSecsSinceEpoch() * 1000 + (info.size() % 1000);
}

// "Файл пуст." → "файл пуст", to go inside a sentence of our own; the
// system's reasons on Windows are sentences too ("Доступ запрещён.").
QString asClause(const QString &sentence)
{
    QString clause = sentence;
    if (clause.endsWith(u'.'))
        clause.chop(1);
    if (!clause.isEmpty())
        clause[0] = clause[0].toLower();
    return clause;
}

// A free name beside the file, with the time it was set aside.
QString asideName(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // Tries names until one is free: first "people.unreadable-<stamp>.json", then "-2", "-3" and
    // so on after the stamp.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1.unreadable-%2%3.%4")
                                 .arg(info.completeBaseName(), stamp,
                                      n == 1 ? QString() : QStringLiteral("-%1").arg(n), info.suffix());
        const QString aside = info.dir().filePath(name);
        if (!QFileInfo::exists(aside))
            return aside;
    }
}

} // namespace

// QSaveFile writes beside the target and renames on commit, so the old file stays whole until
// then. Only a failed rename is retried, 20 times 50 ms apart; any other failure stops at once.
// The error, if asked for, is one Russian sentence with the native path.
bool saveFileAtomically(const QString &fileName, const std::string &bytes, QString *error)
{
    // Windows replaces no file that anyone holds open, as another copy of
    // the program does for the moment it reads the file, and so do virus
    // scanners and backup tools: the renaming into place is tried again for
    // about a second before the save counts as failed.
    constexpr int kRenameAttempts = 20;
    constexpr unsigned long kRenamePauseMs = 50;
    QString reason;
    for (int attempt = 1;; ++attempt) {
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly)
            && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
            && file.commit())
            return true;
        if (file.error() != QFileDevice::RenameError || attempt == kRenameAttempts) {
            reason = file.errorString();
            break;
        }
        QThread::msleep(kRenamePauseMs);
    }
    if (error) {
        *error = QStringLiteral("Не удалось записать файл «%1»: %2.")
                     .arg(QDir::toNativeSeparators(fileName), asClause(reason));
    }
    return false;
}

QString PeopleStore::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("people.json"));
}

PeopleStore::PeopleStore(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

PeopleStore::~PeopleStore() = default;

// Returns at once when loaded and the stamp is unchanged. Otherwise it rereads and replays this
// copy's unsaved changes on top. A file set aside or unopenable leaves the shown list as it was
// and returns false.
bool PeopleStore::load()
{
    if (m_loaded && stampOf(m_path) == m_readStamp)
        return true;
    std::vector<Person> read;
    const ReadOutcome outcome = readFile(&read);
    // Set even when reading failed, so commit does not read again through load, and the deferred
    // first read happens once.
    m_loaded = true;
    if (outcome == ReadOutcome::Read || outcome == ReadOutcome::Missing) {
        // What this copy has not managed to save yet stays on screen.
        for (const Change &change : m_unsaved)
            people::apply(read, change);
        setPeople(std::move(read));
        return true;
    }
    return false;
}

// Writes into "into" only on Read. Along the way it sets m_readStamp, m_unopenable and, on
// failure, m_notice.
PeopleStore::ReadOutcome PeopleStore::readFile(std::vector<Person> *into)
{
    QFile file(m_path);
    m_unopenable = false;
    if (!file.exists()) {
        m_readStamp = -1;
        return ReadOutcome::Missing;
    }
    // The stamp is taken before reading, so a save landing during the read gives a newer stamp and
    // the next load rereads.
    m_readStamp = stampOf(m_path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        // No more than makes the file too large to be ours.
        bytes = file.read(static_cast<qint64>(people::kMaxFileBytes) + 1);
    }
    // An error while reading after a good open is treated like failing to open.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        m_unopenable = true;
        m_notice = QStringLiteral("Файл картотеки «%1» не открывается (%2), и изменения в картотеке не будут"
                                  " сохраняться, пока он недоступен.")
                       .arg(QDir::toNativeSeparators(m_path), asClause(file.errorString()));
        return ReadOutcome::Unopenable;
    }
    file.close();
    people::ReadResult result = people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (result.ok()) {
        // Entries written by hand get ids here, so that later changes can name them.
        people::assignMissingIds(result.people);
        *into = std::move(result.people);
        return ReadOutcome::Read;
    }
    // A file that opens but does not parse is moved aside rather than overwritten, so the next
    // save starts a new file and the old bytes stay.
    const QString aside = asideName(m_path);
    if (!QFile::rename(m_path, aside)) {
        m_unopenable = true;
        m_notice = QStringLiteral("Файл картотеки «%1» не удалось ни прочитать (%2), ни отложить, и изменения в"
                                  " картотеке не будут сохраняться, пока он на месте.")
                       .arg(QDir::toNativeSeparators(m_path), asClause(qstring(result.error)));
        return ReadOutcome::Unopenable;
    }
    // Nothing is at the path now, so the stamp matches a missing file.
    m_readStamp = -1;
    m_notice = QStringLiteral("Файл картотеки не удалось прочитать — %1; он отложен под именем «%2», а новая"
                              " картотека начнётся с первого изменения.")
                   .arg(asClause(qstring(result.error)), QFileInfo(aside).fileName());
    return ReadOutcome::SetAside;
}

const Person *PeopleStore::find(const std::string &id) const
{
    const auto at = std::find_if(m_people.begin(), m_people.end(), [&](const Person &p) { return p.id == id; });
    return at == m_people.end() ? nullptr : &*at;
}

// Hands over the notice and clears it, so each notice is shown once.
QString PeopleStore::takeNotice()
{
    return std::exchange(m_notice, QString());
}

// Every list the store holds is sorted, and changed is emitted on every call, even when nothing
// differs.
void PeopleStore::setPeople(std::vector<Person> people)
{
    people::sortPeople(people);
    m_people = std::move(people);
    emit changed();
}

// Applies the changes to a copy of the shown list and queues them in m_unsaved. Under a lock, it
// rereads the file, replays the whole queue, writes the result and clears the queue. On any
// failure, the copy with the changes is shown anyway and the queue is kept, so the next commit
// saves them too.
bool PeopleStore::commit(std::vector<Change> changes, QString *error)
{
    if (!m_loaded)
        load();
    std::vector<Person> shown = m_people;
    for (Change &change : changes) {
        people::apply(shown, change);
        m_unsaved.push_back(std::move(change));
    }

    QString failure;
    const auto fail = [&](QString why) {
        setPeople(std::move(shown));
        if (error)
            *error = why;
        return false;
    };
    const QString folder = QFileInfo(m_path).absolutePath();
    const auto unwritable = [&] {
        return fail(QStringLiteral("В папку «%1» нельзя записать картотеку, и изменение будет сохранено вместе со"
                                   " следующим, когда это станет возможно.")
                        .arg(QDir::toNativeSeparators(folder)));
    };
    // A folder that cannot be made is said at once: the lock file could not
    // be made in it either, which Qt on Windows also logs as an unexpected
    // error at every change.
    if (!QDir().mkpath(folder))
        return unwritable();
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // Waits up to 5 seconds. LockFailedError means another process holds the lock; any other error
    // means the lock file could not be made.
    if (!lock.tryLock(5000)) {
        if (lock.error() == QLockFile::LockFailedError)
            return fail(QStringLiteral("Картотеку сейчас сохраняет другая копия Вирданы, и изменение будет сохранено"
                                       " вместе со следующим."));
        return unwritable();
    }

    std::vector<Person> merged;
    switch (readFile(&merged)) {
    case ReadOutcome::Read:
    case ReadOutcome::Missing:
        // Replaying the queue on the freshly read file keeps what another copy saved meanwhile
        // alongside this copy's edits.
        for (const Change &change : m_unsaved)
            people::apply(merged, change);
        break;
    case ReadOutcome::SetAside:
        // Whatever was there could not be read: what this copy shows is all
        // there is to keep.
        merged = shown;
        break;
    case ReadOutcome::Unopenable:
        // readFile has just set m_notice to the reason.
        return fail(m_notice);
    }
    people::sortPeople(merged);
    if (!writeFile(merged, &failure))
        return fail(failure);
    // Taken after the write, so this copy's own save does not cause a reread on the next load.
    m_readStamp = stampOf(m_path);
    m_unsaved.clear();
    setPeople(std::move(merged));
    return true;
}

bool PeopleStore::writeFile(const std::vector<Person> &people, QString *error)
{
    return saveFileAtomically(m_path, people::writePeopleJson(people), error);
}

std::optional<std::string> PeopleStore::add(const QString &name, chart::CivilDate date, const QString &note,
                                            QString *error)
{
    // A new id for every added person; the name is trimmed but the note is kept as typed.
    Change change{Change::Kind::Add, Person{people::newId(), utf8(name.trimmed()), date, utf8(note)}};
    const std::string id = change.person.id;
    commit({std::move(change)}, error);
    // Kept on screen even when not saved yet: it goes with the next save.
    return id;
}

bool PeopleStore::rename(const std::string &id, const QString &name, QString *error)
{
    Change change{Change::Kind::Rename, Person{id, utf8(name.trimmed()), {}, {}}};
    return commit({std::move(change)}, error);
}

bool PeopleStore::setDate(const std::string &id, chart::CivilDate date, QString *error)
{
    return commit({Change{Change::Kind::Redate, Person{id, {}, date, {}}}}, error);
}

bool PeopleStore::setNote(const std::string &id, const QString &note, QString *error)
{
    return commit({Change{Change::Kind::Renote, Person{id, {}, {}, utf8(note)}}}, error);
}

bool PeopleStore::remove(const std::string &id, QString *error)
{
    return commit({Change{Change::Kind::Remove, Person{id, {}, {}, {}}}}, error);
}

bool PeopleStore::savePending(QString *error)
{
    // With nothing queued, nothing is written. Otherwise an empty commit rereads the file, replays
    // the queue and writes.
    return m_unsaved.empty() || commit({}, error);
}

// Adds the person back with the id it carries, not a new one.
bool PeopleStore::restore(const Person &person, QString *error)
{
    return commit({Change{Change::Kind::Add, person}}, error);
}

// The import file is read and checked before the store is touched, so a bad file changes nothing.
// The report is always written, so the pointer must not be null.
bool PeopleStore::importFile(const QString &fileName, QString *report)
{
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(static_cast<qint64>(people::kMaxFileBytes) + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        *report = QStringLiteral("Не удалось открыть файл «%1»: %2.")
                      .arg(QDir::toNativeSeparators(fileName), asClause(file.errorString()));
        return false;
    }
    const people::ReadResult read = people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.ok()) {
        *report = QStringLiteral("Файл «%1» не прочитан: %2.")
                      .arg(QFileInfo(fileName).fileName(), asClause(qstring(read.error)));
        return false;
    }
    if (!m_loaded)
        load();
    people::ImportResult imported = people::importPeople(m_people, read.people);
    const auto added = static_cast<int>(imported.additions.size());
    QString error;
    // Only the additions are committed. When there are none, nothing is written and the import
    // counts as saved.
    const bool saved = added == 0 || commit(std::move(imported.additions), &error);
    *report = QStringLiteral("Из файла «%1» добавлено: %2, уже были в картотеке: %3.")
                  .arg(QFileInfo(fileName).fileName())
                  .arg(added)
                  .arg(imported.alreadyKept);
    if (!saved)
        *report += QLatin1Char(' ') + error;
    return saved;
}

// No ids means everyone. Otherwise the result follows the store's order; unknown ids are skipped,
// and a repeated id gives one entry.
std::vector<Person> PeopleStore::chosen(const std::vector<std::string> &ids) const
{
    if (ids.empty())
        return m_people;
    const std::set<std::string> wanted(ids.begin(), ids.end());
    std::vector<Person> out;
    for (const Person &person : m_people) {
        if (wanted.count(person.id))
            out.push_back(person);
    }
    return out;
}

// Exports use the same atomic save, retries included, so a partly written file never replaces the
// target.
bool PeopleStore::exportJson(const QString &fileName, const std::vector<std::string> &ids, QString *error) const
{
    return saveFileAtomically(fileName, people::writePeopleJson(chosen(ids)), error);
}

bool PeopleStore::exportCsv(const QString &fileName, const std::vector<std::string> &ids, QString *error) const
{
    return saveFileAtomically(fileName, people::writePeopleCsv(chosen(ids)), error);
}
