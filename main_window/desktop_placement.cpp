// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_placement.h"

#include "window_frame.h"

#include <QScreen>
#include <QWidget>

void centreOnVirtualDesktop(QWidget *window)
{
    const QScreen *desktop = window->screen();
    if (!desktop)
        return;
    const QMargins frame = platform::frameBeforeShowing(window);
    const QSize outer = window->size().grownBy(frame);
    const QRect area = desktop->virtualGeometry();
    const QPoint frameTopLeft(qMax(0, (area.width() - outer.width()) / 2),
                              qMax(0, (area.height() - outer.height()) / 2));
    // Placed by its client area, which means the same whether or not the
    // toolkit knows the frame yet.
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}
