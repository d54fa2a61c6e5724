// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Gives each menu and item in a menu bar an access letter of its own within
// its menu, as the captions carry none: the first letter of the caption when
// it is free, else the first free letter that begins a word, else any free
// letter.
void assignAccessKeys(QWidget *menuBarOrMenu);
