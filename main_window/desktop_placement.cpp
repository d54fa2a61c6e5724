#include "desktop_placement.h"

#include <QScreen>
#include <QWidget>

void centreOnVirtualDesktop(QWidget *window)
{
    const QScreen *desktop = window->screen();
    if (!desktop)
        return;
    const QRect area = desktop->virtualGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(qMax(0, (area.width() - frame.width()) / 2), qMax(0, (area.height() - frame.height()) / 2));
}
