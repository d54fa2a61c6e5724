#pragma once

class QWidget;

// Places a window in the middle of the whole virtual desktop (all screens
// together), never above or left of its top-left corner.
void centreOnVirtualDesktop(QWidget *window);
