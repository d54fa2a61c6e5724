// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include <QWidget>

namespace platform {

QMargins frameBeforeShowing(QWidget *window)
{
    // The system decides the frame from the window's style, which the
    // toolkit knows as soon as the native window exists.
    window->winId();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace platform
