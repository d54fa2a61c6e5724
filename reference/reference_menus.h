// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_readings.h"
#include "reference_catalogue.h"

#include <QObject>

#include <array>
#include <functional>
#include <iterator>

class QAction;
class QMenu;
class QMenuBar;

// The reference items of the menus "Числа", "Строки", "Столбцы", "Диагонали"
// and "Разное" of a menu bar, each opening its text.
//
// A menu of the bar gets its items, sub-menus and their items included, when
// it first opens, or when one of its items is first asked for: nothing of
// them is on screen at start-up, and building them then would only delay
// the window. Each menu's access letters are given as it is built.
class ReferenceMenus : public QObject {
    Q_OBJECT

public:
    // Opens a reference text, given the file's path.
    using Open = std::function<void(const QString &path)>;

    // Fills the bar's menus that the catalogue names ("N3", "N4", ...); each
    // item opens ProgramDir + its tail, as it stands when the item is chosen,
    // through `open`: by default in the text viewer.
    explicit ReferenceMenus(QMenuBar *bar, Open open = {});

    // The item at a catalogue index, its menu built first if need be; null
    // for a sub-menu's index.
    QAction *item(reference::ItemIndex index);

    // A menu of the catalogue by its component name ("N3", "N11", ...), its
    // menu of the bar built first if need be; null for an unknown name.
    QMenu *menu(std::string_view component);

    // The bar's menu that holds the catalogue entry at `index`.
    QMenu *barMenuOf(reference::ItemIndex index) const;

    // One click handler per item, named after its component: N48Click, ...
#define VIRDANA_REFERENCE_NO_SUBMENU(parent, component, caption, meaning)
#define VIRDANA_REFERENCE_HANDLER(parent, component, caption, tail, meaning) void component##Click();
    VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_SUBMENU, VIRDANA_REFERENCE_HANDLER)
#undef VIRDANA_REFERENCE_HANDLER
#undef VIRDANA_REFERENCE_NO_SUBMENU

signals:
    // A menu of the bar has just been given its items; when it is opening,
    // this comes before the rest of its aboutToShow.
    void built(QMenu *barMenu);

private:
    void build(QMenu *barMenu);
    void open(std::string_view tail) const;

    static constexpr std::size_t kEntries = std::size(reference::ReferenceCatalogue);
    Open m_open;
    // By catalogue index: the bar's menu each entry stands in, and, once
    // built, its item or sub-menu.
    std::array<QMenu *, kEntries> m_barMenus{};
    std::array<QAction *, kEntries> m_items{};
    std::array<QMenu *, kEntries> m_submenus{};
};

// ProgramDir followed directly by a catalogue tail, in the system's
// notation; nothing verified or normalised.
QString referencePath(const QString &programDir, std::string_view tail);
