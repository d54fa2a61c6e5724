#include "program_style.h"
#include "reference_menus.h"
#include "taboutbox.h"
#include "tform1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "virdana.xpm"

int main(int argc, char *argv[])
{
    // The program takes no command-line options, not even the toolkit's.
    (void)argc;
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QApplication::setStyle(new ProgramStyle);
    // Compiled in: reading an image file would load every image plugin.
    QApplication::setWindowIcon(QIcon(QPixmap(virdana_xpm)));

    TForm1 Form1;
    new ReferenceMenus(&Form1); // owned by the form
    // After the main window, whose FormCreate sets the version it shows.
    TAboutBox AboutBox;
    Form1.setAboutBox(&AboutBox);
    Form1.show();
    return QApplication::exec();
}
