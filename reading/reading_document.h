// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading_composer.h"

#include <QString>

class QTextDocument;

// The reading laid out as a rich-text document: the date, its chart drawn
// as the main window draws it, then the texts with their headings. The
// same document is shown, printed and saved as PDF.
QString readingHtml(const reading::Reading &reading);
void setReadingDocument(QTextDocument *document, const reading::Reading &reading);
