// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_readings.h"
#include "compare_launcher.h"
#include "people/people_launcher.h"
#include "program_parts.h"
#include "program_style.h"
#include "reading_launcher.h"
#include "reference_menus.h"
#include "tform1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "virdana.xpm"

namespace {

// Without a display Qt warns, then aborts with advice to reinstall, which
// sends the user the wrong way. While the application object connects,
// this handler watches for the display failure and turns it into one line
// and status 1; every other message goes on as before.
QtMessageHandler previousMessageHandler = nullptr;
bool displayUnreachable = false;

void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1String("could not connect to display"))) {
        displayUnreachable = true;
        return;
    }
    if (!displayUnreachable) {
        previousMessageHandler(type, context, message);
        return;
    }
    // What follows the failure is Qt's plugin warning and its fatal error.
    if (type == QtFatalMsg) {
        std::fputs("virdana: нет дисплея, запустите программу в графическом сеансе"
                   " / no display: start the program in a graphical session\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no command-line options, not even the toolkit's.
    (void)argc;
    int toolkitArgc = 1;
    previousMessageHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication application(toolkitArgc, argv);
    setProgramName();
    qInstallMessageHandler(previousMessageHandler);
    QApplication::setStyle(new ProgramStyle);
    // Compiled in: reading an image file would load every image plugin.
    QApplication::setWindowIcon(QIcon(QPixmap(virdana_xpm)));

    TForm1 Form1;
    const ReferenceParts parts = attachReferenceTexts(Form1);
    connectReadingWindow(&Form1);
    PeopleLauncher *people = connectPeople(&Form1);
    // The compare window's link opens the text on marriage as its menu item does.
    CompareLauncher *compare = connectCompareWindow(&Form1, [menus = parts.menus] {
        menus->item(reference::textItem(reference::Kind::Marriage))->trigger();
    });
    // Each of its dates may be a kept person's.
    compare->setPersonChooser([people](QWidget *parent) -> std::optional<CompareWindow::Choice> {
        const std::optional<people::Person> person = people->choosePerson(parent);
        if (!person)
            return std::nullopt;
        return CompareWindow::Choice{QString::fromStdString(person->name), toQDate(person->date)};
    });
    attachAboutBox(Form1);
    Form1.show();
    return QApplication::exec();
}
