// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "people/people_file.h"
#include "people/people_window.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class PeopleStore;
class TForm1;

// The card index put together around the main window: "Запомнить…" keeps
// the date on screen under a name, "Картотека" opens the index, whose
// Enter charts a person's date in the main window, and the window's title
// names whose date is on screen while it is a kept person's.
//
// Nothing is read at start-up: the file is read when the index is first
// used, or after the first date the user charts, so that the title can
// name the person.
class PeopleLauncher : public QObject {
    Q_OBJECT

public:
    PeopleLauncher(TForm1 *form, const QString &path);
    ~PeopleLauncher() override;

    PeopleStore *store() const { return m_store; }
    // Null until the index is first opened.
    PeopleWindow *window() const { return m_window; }

    void openIndex();
    void keepCurrentDate();
    // Lets the user pick one kept person, for another window.
    std::optional<people::Person> choosePerson(QWidget *parent);

private:
    void showWhoseDate();

    TForm1 *m_form;
    PeopleStore *m_store;
    QPointer<PeopleWindow> m_window;
};

// The launcher on the main window, with the file in the application data
// folder unless another is given; owned by the window.
PeopleLauncher *connectPeople(TForm1 *form, const QString &path = {});
