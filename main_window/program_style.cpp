// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_style.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Only the two tool bar extension icons are drawn here; every other icon comes from the
    // system's style.
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // A double chevron pointing along the bar.
    QPixmap arrow(8, 8);
    // Cleared to transparent, so that only the drawn points show.
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setPen(QColor(Qt::black));
    // Each chevron has three points per arm, starting one at column 1 and one at column 4.
    // Horizontally, (1,1),(2,2),(3,3) and (1,5),(2,4),(3,3) make a ">" with its tip at (3,3). The
    // vertical icon swaps the coordinates, giving a "v".
    for (const int x : {1, 4}) {
        for (int i = 0; i < 3; ++i) {
            if (icon == SP_ToolBarHorizontalExtensionButton) {
                painter.drawPoint(x + i, 1 + i);
                painter.drawPoint(x + i, 5 - i);
            } else {
                painter.drawPoint(1 + i, x + i);
                painter.drawPoint(5 - i, x + i);
            }
        }
    }
    // The painter is ended before the pixmap is turned into an icon.
    painter.end();
    return QIcon(arrow);
}
