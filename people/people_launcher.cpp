// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_launcher.h"

#include "people/keep_person_dialog.h"
#include "people/people_store.h"
#include "people/people_window.h"
#include "people/person_picker.h"
#include "tform1.h"

#include <QLocale>
#include <QMessageBox>
#include <QTimer>

// The store is a child of the launcher and the launcher a child of the form, so both go with the
// main window; the constructor only connects signals and reads nothing.
PeopleLauncher::PeopleLauncher(TForm1 *form, const QString &path)
    : QObject(form), m_form(form), m_store(new PeopleStore(path, this))
{
    connect(form, &TForm1::keepPersonRequested, this, &PeopleLauncher::keepCurrentDate);
    connect(form, &TForm1::peopleRequested, this, &PeopleLauncher::openIndex);
    // Any change to the list, whether a save by this copy or a reread of the file, updates the
    // title naming whose date is on screen.
    connect(m_store, &PeopleStore::changed, this, &PeopleLauncher::showWhoseDate);
    connect(form, &TForm1::charted, this, [this] {
        if (m_store->loaded()) {
            showWhoseDate();
            return;
        }
        // After the chart is on screen: reading the file never holds it up.
        QTimer::singleShot(0, this, [this] {
            // Checked again because opening the index or keeping a date may have loaded the store
            // before this deferred call runs.
            if (!m_store->loaded())
                m_store->load();
            showWhoseDate();
        });
    });
}

PeopleLauncher::~PeopleLauncher()
{
    // The index goes first: it saves what is being typed into the store.
    delete m_window;
}

// Collects each kept person whose date equals the charted one. For example, two people born on the
// date shown give both names joined by ", ". With nothing charted, the form gets an empty string.
void PeopleLauncher::showWhoseDate()
{
    if (!m_form->hasCharted()) {
        m_form->showWhoseDate({});
        return;
    }
    const chart::CivilDate onScreen = toCivilDate(m_form->currentDate());
    QStringList names;
    for (const people::Person &person : m_store->people()) {
        if (person.date == onScreen)
            names << QString::fromStdString(person.name);
    }
    m_form->showWhoseDate(names.join(QStringLiteral(", ")));
}

void PeopleLauncher::openIndex()
{
    // The window is made once and then only refreshed; QPointer turns m_window null if the window
    // is destroyed, and the next call then builds a new one.
    if (!m_window) {
        m_window = new PeopleWindow(m_store, m_form);
        connect(m_window, &PeopleWindow::dateChosen, m_form, [this](QDate date) {
            m_form->pickDate(date);
            m_form->raise();
            m_form->activateWindow();
        });
    } else {
        m_window->refresh();
    }
    // The person on screen, if the date is a kept one's.
    if (m_form->hasCharted()) {
        const chart::CivilDate onScreen = toCivilDate(m_form->currentDate());
        for (const people::Person &person : m_store->people()) {
            if (person.date == onScreen) {
                // When several people share the date, only the first in the store's order is
                // selected.
                m_window->selectPerson(person.id);
                break;
            }
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void PeopleLauncher::keepCurrentDate()
{
    const QDate date = m_form->currentDate();
    // The dialog shows the date in Russian with the full month name, a four-digit year and "г.";
    // the date is captured when the dialog opens, so charting another date meanwhile does not
    // change what is kept.
    auto *dialog = new KeepPersonDialog(QLocale(QLocale::Russian).toString(date, QStringLiteral("d MMMM yyyy 'г.'")),
                                        m_form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, date] {
        // Rereads only if the file changed since the last read, so the new person is merged with
        // what another copy saved.
        m_store->load();
        QString error;
        const auto id = m_store->add(dialog->name(), toCivilDate(date), dialog->note(), &error);
        // A notice about the file and the save error go into one warning, joined by a space.
        QString notice = m_store->takeNotice();
        if (!error.isEmpty())
            notice += (notice.isEmpty() ? QString() : QStringLiteral(" ")) + error;
        if (!notice.isEmpty())
            QMessageBox::warning(m_form, QStringLiteral("Картотека"), notice);
        // add returns the id even when the save failed, so an open index selects the new person
        // either way.
        if (m_window && id)
            m_window->selectPerson(*id);
    });
    dialog->open();
}

std::optional<people::Person> PeopleLauncher::choosePerson(QWidget *parent)
{
    return PersonPicker::pick(m_store, parent);
}

PeopleLauncher *connectPeople(TForm1 *form, const QString &path)
{
    // An empty path means people.json in the application data folder.
    return new PeopleLauncher(form, path.isEmpty() ? PeopleStore::defaultPath() : path);
}
