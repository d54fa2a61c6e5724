// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_launcher.h"

#include "reading_window.h"
#include "tform1.h"

// The launcher takes the form as its QObject parent, so the form deletes it. Every
// compareRequested signal from the form runs open().
CompareLauncher::CompareLauncher(TForm1 *form, std::function<void()> openFullText)
    : QObject(form), m_form(form), m_openFullText(std::move(openFullText))
{
    connect(form, &TForm1::compareRequested, this, &CompareLauncher::open);
}

void CompareLauncher::setPersonChooser(CompareWindow::PersonChooser chooser)
{
    // The chooser is kept here as well, so a window built later by open() gets it too.
    m_chooser = std::move(chooser);
    if (m_window)
        m_window->setPersonChooser(m_chooser);
}

void CompareLauncher::open()
{
    // m_window is a QPointer, so it goes null if the window is destroyed, and the next request
    // then builds a fresh one. The window reads each date's text through the form's dateTextOf,
    // and it is parented to the form.
    if (!m_window) {
        TForm1 *form = m_form;
        m_window = new CompareWindow([form](QDate date) { return form->dateTextOf(date); }, programTextReader(), form);
        m_window->setDates(form->currentDate(), QDate(2000, 1, 1));
        m_window->setPersonChooser(m_chooser);
        m_window->setFullTextOpener(m_openFullText);
    }
    // Show, raise and activate run on every request, so a window that is already open or hidden
    // behind others comes to the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

CompareLauncher *connectCompareWindow(TForm1 *form, std::function<void()> openFullText)
{
    return new CompareLauncher(form, std::move(openFullText));
}
