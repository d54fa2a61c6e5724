// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Reports an error the way the program reports every error: a modal box with
// the critical icon and an OK button, captioned with the application's title.
void showErrorBox(QWidget *parent, const QString &message);
