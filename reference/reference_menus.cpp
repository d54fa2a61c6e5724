// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_menus.h"

#include "access_keys.h"
#include "program_globals.h"
#include "program_location.h"
#include "run_notepad.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace {

// Converts through UTF-8 with the view's explicit length, so a catalogue string need not end in a
// null byte.
QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One past the last catalogue index, the same count as kEntries; indexOf returns it when no entry
// has the name asked for.
constexpr std::size_t kNone = std::size(reference::ReferenceCatalogue);

// Linear search of the catalogue by component name; a parent that names a menu of the bar, not a
// catalogue sub-menu, gives kNone.
constexpr std::size_t indexOf(std::string_view component)
{
    for (std::size_t i = 0; i < kNone; ++i) {
        if (reference::ReferenceCatalogue[i].component == component)
            return i;
    }
    return kNone;
}

} // namespace

// Joins the two with nothing put between them, so the directory must already end where the tail
// begins.
QString referencePath(const QString &programDir, std::string_view tail)
{
    return programDir + platform::systemPathTail(qstring(tail));
}

// The bar is the QObject parent, so these menus are deleted with it; `open` is moved in and may be
// empty.
ReferenceMenus::ReferenceMenus(QMenuBar *bar, Open open) : QObject(bar), m_open(std::move(open))
{
    // Each entry's menu of the bar: its parent, or its parent's parent for
    // an item of a sub-menu. The catalogue lists a sub-menu before its items.
    for (std::size_t i = 0; i < kEntries; ++i) {
        const std::string_view parent = reference::ReferenceCatalogue[i].parent;
        const std::size_t submenu = indexOf(parent);
        // A parent found at an earlier index is a catalogue sub-menu, so the entry shares that
        // sub-menu's bar menu; otherwise the parent is looked up by name among the bar's direct
        // children.
        m_barMenus[i] = submenu < i ? m_barMenus[submenu]
                                    : bar->findChild<QMenu *>(qstring(parent), Qt::FindDirectChildrenOnly);
        Q_ASSERT(m_barMenus[i]);
    }
    // Many entries share one bar menu; this list keeps that menu to a single aboutToShow
    // connection, e.g. ten entries of one menu give one connection.
    std::vector<QMenu *> connected;
    for (QMenu *barMenu : m_barMenus) {
        if (std::find(connected.begin(), connected.end(), barMenu) != connected.end())
            continue;
        connected.push_back(barMenu);
        // Each opening calls build, but after the first one nothing is left to add, so build
        // returns early and emits nothing.
        connect(barMenu, &QMenu::aboutToShow, this, [this, barMenu] { build(barMenu); });
    }
    // The theory is the program's help: F1, as everywhere else. A shortcut
    // works only on an item that exists, so its menu is built now.
    item(reference::textItem(reference::Kind::Theory))->setShortcut(QKeySequence::HelpContents);
}

// Null for an index past the catalogue or for a sub-menu's entry; otherwise the whole bar menu is
// built on first request.
QAction *ReferenceMenus::item(reference::ItemIndex index)
{
    if (index >= kEntries || reference::ReferenceCatalogue[index].isSubmenu)
        return nullptr;
    if (!m_items[index])
        build(m_barMenus[index]);
    return m_items[index];
}

// A name of a bar menu returns that menu as found, without building it; a catalogue sub-menu's
// name builds its bar menu first, since m_submenus is null until then.
QMenu *ReferenceMenus::menu(std::string_view component)
{
    for (QMenu *barMenu : m_barMenus) {
        if (barMenu->objectName() == qstring(component))
            return barMenu;
    }
    const std::size_t index = indexOf(component);
    if (index == kNone || !reference::ReferenceCatalogue[index].isSubmenu)
        return nullptr;
    build(m_barMenus[index]);
    return m_submenus[index];
}

// Only reads the table filled in the constructor; nothing is built.
QMenu *ReferenceMenus::barMenuOf(reference::ItemIndex index) const
{
    return index < kEntries ? m_barMenus[index] : nullptr;
}

void ReferenceMenus::build(QMenu *barMenu)
{
    using Handler = void (ReferenceMenus::*)();
// Expands the catalogue into one table slot per entry, in catalogue order, so kHandlers[i] belongs
// to entry i, and a sub-menu's slot is null.
#define VIRDANA_REFERENCE_NO_HANDLER(parent, component, caption, meaning) nullptr,
#define VIRDANA_REFERENCE_HANDLER(parent, component, caption, tail, meaning) &ReferenceMenus::component##Click,
    static constexpr Handler kHandlers[] = {
        VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_HANDLER, VIRDANA_REFERENCE_HANDLER)
    };
#undef VIRDANA_REFERENCE_HANDLER
#undef VIRDANA_REFERENCE_NO_HANDLER

    // Stays false when every entry of this bar menu is already built, so a repeat call neither
    // reassigns access keys nor emits built.
    bool added = false;
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (m_barMenus[i] != barMenu || m_items[i] || m_submenus[i])
            continue;
        added = true;
        const reference::CatalogueEntry &entry = reference::ReferenceCatalogue[i];
        const std::size_t submenu = indexOf(entry.parent);
        // A sub-menu comes before its items in the catalogue and belongs to the same bar menu, so
        // it was created earlier in this loop.
        QMenu *parent = submenu < i ? m_submenus[submenu] : barMenu;
        if (entry.isSubmenu) {
            m_submenus[i] = parent->addMenu(qstring(entry.caption));
            m_submenus[i]->setObjectName(qstring(entry.component));
            m_submenus[i]->menuAction()->setObjectName(qstring(entry.component));
        } else {
            m_items[i] = parent->addAction(qstring(entry.caption));
            m_items[i]->setObjectName(qstring(entry.component));
            connect(m_items[i], &QAction::triggered, this, kHandlers[i]);
        }
    }
    if (!added)
        return;
    // Letters are given only once all the new entries are in, so they are chosen across the whole
    // menu; built follows, before the rest of aboutToShow.
    assignAccessKeys(barMenu);
    emit built(barMenu);
}

#define VIRDANA_REFERENCE_NO_SUBMENU(parent, component, caption, meaning)
// Defines one member per catalogue item, e.g. N48Click, each opening that item's tail.
#define VIRDANA_REFERENCE_HANDLER(parent, component, caption, tail, meaning)                           \
    void ReferenceMenus::component##Click() { open(tail); }
VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_SUBMENU, VIRDANA_REFERENCE_HANDLER)
#undef VIRDANA_REFERENCE_HANDLER
#undef VIRDANA_REFERENCE_NO_SUBMENU

void ReferenceMenus::open(std::string_view tail) const
{
    // The path is made at click time from ProgramDir as it stands then; with no `open` given, the
    // text viewer is started.
    const QString path = referencePath(ProgramDir, tail);
    if (m_open)
        m_open(path);
    else
        RunNotepad(path);
}
