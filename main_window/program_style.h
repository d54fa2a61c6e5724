// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The system's style, but for the arrow of a menu bar's overflow button,
// which it draws instead of reading from an image file: the menu bar asks
// for that icon when it is made, and reading it would start the icon theme
// and image plugins at start-up for a button that a fixed window whose
// menus fit never shows.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
