// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_parts.h"

#include "reading_links.h"
#include "reference_menus.h"
#include "taboutbox.h"
#include "tform1.h"

#include <QCoreApplication>
#include <QMenuBar>

ReferenceParts attachReferenceTexts(TForm1 &form)
{
    // The menus get the menu bar as parent, and the links get the window, so neither pointer
    // returned here needs deleting by the caller.
    auto *menus = new ReferenceMenus(form.menuBar());
    auto *links = new ReadingLinks(menus, form.resultWidgets(), &form);
    // Every chart the window emits goes to the links, so they follow each new reading.
    QObject::connect(&form, &TForm1::charted, links, &ReadingLinks::showChart);
    QObject::connect(&form, &TForm1::noChartTextRequested, menus, &ReferenceMenus::Y2K1Click);
    return {menus, links};
}

void setProgramName()
{
    QCoreApplication::setApplicationName(QStringLiteral("virdana"));
}

void attachAboutBox(TForm1 &form)
{
    // Only the maker is stored here; the box it builds has no parent and is owned through the
    // returned unique_ptr.
    form.setAboutBoxMaker([] { return std::make_unique<TAboutBox>(); });
}
