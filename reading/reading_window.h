// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading_composer.h"

#include <QWidget>

#include <memory>

class DocumentActions;

namespace Ui {
class ReadingWindow;
}

// The whole reading of the date on screen in one window, to read, save as
// PDF, print or copy. The texts are read from the data folder each time a
// reading is shown, so that an edited text shows at once.
class ReadingWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReadingWindow(reading::TextReader read, QWidget *parent = nullptr);
    ~ReadingWindow() override;

    // Composes and shows the reading of a date text and its chart.
    void showReading(const std::string &dateText, const chart::Chart &chart);
    const reading::Reading &currentReading() const { return m_reading; }

    // The PDF of the reading on A4, written aside and put in place only
    // when whole; false with one sentence in *error when it cannot be.
    bool savePdf(const QString &path, QString *error) const;
    // The file name offered for the PDF, in the user's documents folder.
    QString suggestedPdfPath() const;

    void copyAll() const;
    void savePdfAs();
    void print();

private:
    std::unique_ptr<Ui::ReadingWindow> ui;
    DocumentActions *m_actions; // owned by the window
    reading::TextReader m_read;
    reading::Reading m_reading;
};

// The reader of the texts beside the program: ProgramDir's data folder.
reading::TextReader programTextReader();
