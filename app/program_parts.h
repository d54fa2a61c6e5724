// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ReadingLinks;
class ReferenceMenus;
class TForm1;

// The program put together around its main window, as main() starts it; the
// tests and benchmarks that stand for the program put it together the same
// way.

struct ReferenceParts {
    ReferenceMenus *menus; // owned by the window's menu bar
    ReadingLinks *links;   // owned by the window
};

// The reference menus in the window's menu bar, the links from its results
// to their texts, following each chart, and the text on dates with no chart
// when the window's message asks for it.
ReferenceParts attachReferenceTexts(TForm1 &form);

// The application's name, which names its data folder on every system
// whatever the program file is called: ~/.local/share/virdana on Linux,
// %APPDATA%\virdana on Windows, where the card index keeps its file.
void setProgramName();

// The About box, built the first time "О программе" is chosen: after the
// window's FormCreate, which sets the version it shows.
void attachAboutBox(TForm1 &form);
