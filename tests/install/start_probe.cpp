// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the installed program (LD_PRELOAD) by the install test: once
// the program runs, it chooses "Теория" as a user would and then "Выход".
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

QAction *findItem(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *item = window->findChild<QAction *>(QLatin1String(name)))
            return item;
    }
    return nullptr;
}

void chooseItems()
{
    // Only this program gets the probe, not the viewer it starts.
    qunsetenv("LD_PRELOAD");
    QTimer::singleShot(0, [] {
        if (QAction *theory = findItem("N62"))
            theory->trigger();
        if (QAction *exit = findItem("N2"))
            exit->trigger();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(chooseItems)
