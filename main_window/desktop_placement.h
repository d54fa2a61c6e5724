// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Places a window, with the frame that the system or the window manager
// gives it, in the middle of the whole virtual desktop (all screens
// together), never above or left of its top-left corner. Called when the
// window is about to be shown for the first time, before it is mapped, so
// that it shows where it belongs from the start.
void centreOnVirtualDesktop(QWidget *window);
