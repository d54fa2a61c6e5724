// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "program_location.h"
#include "program_paths.h"

#include <QMessageBox>

void showErrorBox(QWidget *parent, const QString &message)
{
    // Captioned with the executable's file name as applicationTitle shapes it, without its folder
    // or extension.
    QMessageBox box(QMessageBox::Critical, applicationTitle(platform::executablePath(), platform::pathSeparators()),
                    withFullStop(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Plain text, so characters in the message that look like markup show as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
