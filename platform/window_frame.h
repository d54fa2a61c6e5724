// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

namespace platform {

// The frame that the system or the window manager will give a window around
// its client area, known before the window is first shown (none where it
// cannot be known then).
QMargins frameBeforeShowing(QWidget *window);

} // namespace platform
