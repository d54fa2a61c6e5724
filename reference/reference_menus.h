// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference_catalogue.h"

#include <QObject>

class TForm1;

// The reference items of the main window's menus "Числа", "Строки",
// "Столбцы", "Диагонали" and "Разное", each opening its text in the viewer.
class ReferenceMenus : public QObject {
    Q_OBJECT

public:
    // Builds the items into the form's menus and binds them.
    explicit ReferenceMenus(TForm1 *form);

    // One click handler per item, named after its component: N48Click, ...
#define VIRDANA_REFERENCE_NO_SUBMENU(parent, component, caption, meaning)
#define VIRDANA_REFERENCE_HANDLER(parent, component, caption, tail, meaning) void component##Click();
    VIRDANA_REFERENCE_CATALOGUE(VIRDANA_REFERENCE_NO_SUBMENU, VIRDANA_REFERENCE_HANDLER)
#undef VIRDANA_REFERENCE_HANDLER
#undef VIRDANA_REFERENCE_NO_SUBMENU

private:
    static void open(std::string_view tail);
};

// ProgramDir followed directly by a catalogue tail, in the system's
// notation; nothing verified or normalised.
QString referencePath(const QString &programDir, std::string_view tail);
