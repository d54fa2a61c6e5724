// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks the menus of a menu bar as a user opens them: each menu is popped up
// from the bar, each sub-menu from its menu, so that whatever a menu builds
// on its first showing is there when the walk reads it.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace test_support {

// Calls `visit` for every menu, open, in menu order: the bar's menus, each
// followed by its sub-menus.
inline void walkMenus(QMenuBar *bar, const std::function<void(QMenu *)> &visit)
{
    const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        visit(menu);
        for (QAction *action : menu->actions()) {
            if (QMenu *submenu = action->menu()) {
                menu->setActiveAction(action);
                QTRY_VERIFY(submenu->isVisible());
                walk(submenu);
                submenu->hide();
            }
        }
    };
    for (QAction *action : bar->actions()) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        bar->setActiveAction(action);
        QTRY_VERIFY(menu->isVisible());
        walk(menu);
        menu->hide();
    }
}

// The item that a user finds under this component name somewhere in the
// bar's menus, or null.
inline QAction *findItem(QMenuBar *bar, const QString &component)
{
    QAction *found = nullptr;
    walkMenus(bar, [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (!found && action->objectName() == component)
                found = action;
        }
    });
    return found;
}

} // namespace test_support
