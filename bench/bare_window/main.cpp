// SPDX-License-Identifier: GPL-3.0-or-later
//
// The baseline for the start-up benchmark: a bare Qt Widgets window program,
// built the same way as Вирдана, showing a window of the same size with a
// menu bar, as every real window has, which makes it load a font.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    (void)argc;
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Прога"))->addAction(QStringLiteral("Выход"), &window, &QWidget::close);
    window.setFixedSize(382, 230);
    window.show();
    return QApplication::exec();
}
