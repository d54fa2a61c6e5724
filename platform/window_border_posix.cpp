// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_border.h"

#include <QWidget>

namespace platform {

void setSingleFixedBorder(QWidget *window, QSize size)
{
    // X11 and Wayland have no border that is fixed yet maximisable: window
    // managers offer no maximise button for a window of fixed size.
    window->setFixedSize(size);
}

bool singleFixedBorderEvent(const QByteArray &, void *, qintptr *)
{
    return false;
}

} // namespace platform
