// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare_window.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TForm1;

// Opens the compare window when the main window asks for it ("Совместимость",
// Ctrl+M), built on first use so that start-up pays nothing for it. The
// first date starts as the main window's, the second at 1 January 2000.
class CompareLauncher : public QObject {
    Q_OBJECT

public:
    CompareLauncher(TForm1 *form, std::function<void()> openFullText);

    // The card index's chooser, given to the window now or when it is made.
    void setPersonChooser(CompareWindow::PersonChooser chooser);
    // The window once it is made; null before.
    CompareWindow *window() const { return m_window; }

private:
    void open();

    TForm1 *m_form;
    std::function<void()> m_openFullText;
    CompareWindow::PersonChooser m_chooser;
    QPointer<CompareWindow> m_window;
};

// `openFullText` opens the whole text on marriage, as its menu item does.
// The launcher is owned by the form.
CompareLauncher *connectCompareWindow(TForm1 *form, std::function<void()> openFullText);
