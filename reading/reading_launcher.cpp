// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_launcher.h"

#include "reading_window.h"
#include "tform1.h"

#include <QPointer>

#include <memory>

void connectReadingWindow(TForm1 *form)
{
    // Owned by the form once made; the pointer goes null with it.
    auto made = std::make_shared<QPointer<ReadingWindow>>();
    QObject::connect(form, &TForm1::readingRequested, form, [form, made] {
        ReadingWindow *window = *made;
        if (!window) {
            window = new ReadingWindow(programTextReader(), form);
            *made = window;
            // A closed window is left as it was; it is brought up to date
            // when it opens again.
            QObject::connect(form, &TForm1::charted, window, [form, window](const chart::Chart &chart) {
                if (window->isVisible())
                    window->showReading(form->currentDateText(), chart);
            });
        }
        const std::string date = form->currentDateText();
        window->showReading(date, chart::computeChart(date));
        window->show();
        window->raise();
        window->activateWindow();
    });
}
