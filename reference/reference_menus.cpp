// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_menus.h"

#include "program_globals.h"
#include "program_location.h"
#include "chart_readings.h"
#include "reading_links.h"
#include "run_notepad.h"
#include "tform1.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QMenu>

namespace {

QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString referencePath(const QString &programDir, std::string_view tail)
{
    return programDir + platform::systemPathTail(qstring(tail));
}

ReferenceMenus::ReferenceMenus(TForm1 *form) : QObject(form)
{
    // The form's own menus, then the sub-menus as they are built.
    QHash<QString, QMenu *> menus;
    for (const char *name : {"N3", "N4", "N5", "N6", "N59"})
        menus.insert(QLatin1String(name), form->menu(name));

    QHash<QString, QAction *> items;
    ReadingLinks::Items byIndex{};
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        const reference::CatalogueEntry &entry = reference::ReferenceCatalogue[i];
        QMenu *parent = menus.value(qstring(entry.parent));
        Q_ASSERT(parent);
        if (entry.isSubmenu) {
            QMenu *submenu = parent->addMenu(qstring(entry.caption));
            submenu->setObjectName(qstring(entry.component));
            submenu->menuAction()->setObjectName(qstring(entry.component));
            menus.insert(submenu->objectName(), submenu);
        } else {
            QAction *item = parent->addAction(qstring(entry.caption));
            item->setObjectName(qstring(entry.component));
            items.insert(item->objectName(), item);
            byIndex[i] = item;
        }
    }

#define VIRDANA_REFERENCE_NO_SUBMENU(parent, component, caption, meaning)
#define VIRDANA_REFERENCE_BIND(parent, component, caption, tail, meaning)                                \
    connect(items.value(QStringLiteral(#component)), &QAction::triggered, this,                 \
            &ReferenceMenus::component##Click);
    VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_SUBMENU, VIRDANA_REFERENCE_BIND)
#undef VIRDANA_REFERENCE_BIND

    // The theory is the program's help: F1, as everywhere else.
    byIndex[reference::textItem(reference::Kind::Theory)]->setShortcut(QKeySequence::HelpContents);

    new ReadingLinks(form, byIndex); // owned by the form
}

#define VIRDANA_REFERENCE_HANDLER(parent, component, caption, tail, meaning)                             \
    void ReferenceMenus::component##Click() { open(tail); }
VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_SUBMENU, VIRDANA_REFERENCE_HANDLER)
#undef VIRDANA_REFERENCE_HANDLER
#undef VIRDANA_REFERENCE_NO_SUBMENU

void ReferenceMenus::open(std::string_view tail)
{
    RunNotepad(referencePath(ProgramDir, tail));
}
