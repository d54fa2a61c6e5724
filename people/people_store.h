// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "people/people_changes.h"
#include "people/people_file.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The kept people in their file, read on first use and written only when
// the user changes something.
//
// Every change is saved at once: under a lock file, the file is read again,
// this copy's changes are applied to what it holds, and the result is
// written aside and renamed into place (QSaveFile), so that a crash or a
// full disk leaves the old file or the new one, never a part, and two
// running copies lose none of each other's changes.
//
// A file that cannot be read is never written over: it is moved aside under
// a name with the time, notice() says so in one sentence, and a new file is
// begun by the next change.
class PeopleStore : public QObject {
    Q_OBJECT

public:
    // people.json in the application data folder.
    static QString defaultPath();

    explicit PeopleStore(QString path = defaultPath(), QObject *parent = nullptr);
    ~PeopleStore() override;

    QString path() const { return m_path; }

    // Reads the file if it has not been read yet, or again when another copy
    // has changed it since; false when it had to be moved aside or cannot be
    // opened (notice() says which).
    bool load();
    bool loaded() const { return m_loaded; }

    // In Russian order by name.
    const std::vector<people::Person> &people() const { return m_people; }
    const people::Person *find(const std::string &id) const;

    // One sentence for the user about the last read or save that went wrong;
    // empty when all went well. Taking it clears it.
    QString takeNotice();

    // Each change is saved at once; false, with the reason in *error, when
    // it could not be (it is kept and saved with the next change).
    std::optional<std::string> add(const QString &name, chart::CivilDate date, const QString &note,
                                   QString *error = nullptr);
    bool rename(const std::string &id, const QString &name, QString *error = nullptr);
    bool setDate(const std::string &id, chart::CivilDate date, QString *error = nullptr);
    bool setNote(const std::string &id, const QString &note, QString *error = nullptr);
    bool remove(const std::string &id, QString *error = nullptr);
    // Saves what earlier changes could not; true when nothing is left unsaved.
    bool savePending(QString *error = nullptr);
    bool hasUnsaved() const { return !m_unsaved.empty(); }
    // Puts a removed person back as it was.
    bool restore(const people::Person &person, QString *error = nullptr);

    // Adds the people of a file of this format that are not kept yet (same
    // name and date); the report says in one sentence what was added.
    bool importFile(const QString &fileName, QString *report);
    // Writes the people with these ids (all when empty) to a file.
    bool exportJson(const QString &fileName, const std::vector<std::string> &ids, QString *error) const;
    bool exportCsv(const QString &fileName, const std::vector<std::string> &ids, QString *error) const;

signals:
    // The list changed: by this copy, or by another one as read again.
    void changed();

private:
    enum class ReadOutcome { Read, Missing, SetAside, Unopenable };
    ReadOutcome readFile(std::vector<people::Person> *into);
    bool commit(std::vector<people::Change> changes, QString *error);
    bool writeFile(const std::vector<people::Person> &people, QString *error);
    void setPeople(std::vector<people::Person> people);
    std::vector<people::Person> chosen(const std::vector<std::string> &ids) const;

    QString m_path;
    bool m_loaded = false;
    bool m_unopenable = false; // there is a file, but it cannot be opened
    qint64 m_readStamp = -1;   // the file's modification time as last read
    std::vector<people::Person> m_people;
    std::vector<people::Change> m_unsaved; // made, but not yet in the file
    QString m_notice;
};

// Writes bytes atomically: aside, then renamed into place.
bool saveFileAtomically(const QString &fileName, const std::string &bytes, QString *error);
