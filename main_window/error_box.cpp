#include "error_box.h"

#include "program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

void showErrorBox(QWidget *parent, const QString &message)
{
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    QMessageBox box(QMessageBox::Critical, applicationTitle(executable, nativeSeparators()),
                    withFullStop(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
