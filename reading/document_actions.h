// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QTextDocument;
class QTextEdit;
class QWidget;

// "Сохранить PDF…", "Печать…" and "Копировать" of a window that shows a
// document: the buttons, Ctrl+S, Ctrl+P and Ctrl+C (which copies the whole
// document as plain text when nothing is selected), the PDF on A4 written
// aside and put in place only when whole, the print dialog, the file name
// offered in the documents folder, and an error said in one sentence.
class DocumentActions : public QObject {
    Q_OBJECT

public:
    struct Buttons {
        QPushButton *savePdf = nullptr;
        QPushButton *print = nullptr;
        QPushButton *copy = nullptr;
    };
    // What the user is told, naming the document in its cases.
    struct Words {
        QString saveTitle;    // "Сохранить разбор в PDF": the dialog and the button's tip
        QString printTip;     // "Напечатать разбор"
        QString printTitle;   // "Печать разбора"
        QString copyTip;      // "Скопировать весь разбор как текст"
        QString saveFailed;   // "Не удалось сохранить разбор в файл «%1»: %2."
    };
    // The document as it stands when an action is taken.
    struct Source {
        std::function<const QTextDocument *()> document; // printed and saved as it is shown
        std::function<QString()> plainText;               // what "Копировать" copies
        std::function<QString()> title;                   // the PDF's title and the print job's name
        std::function<QString()> fileStem;                // the PDF's name before ".pdf"
    };

    // Binds the keys to `window` and the buttons to the actions.
    DocumentActions(QWidget *window, Buttons buttons, Words words, Source source);

    // A view whose selection Ctrl+C copies when it has one; it takes the
    // copy key itself otherwise, and would copy nothing.
    void setSelectionView(QTextEdit *view);

    // The PDF on A4; false with one sentence in *error when it cannot be
    // written.
    bool savePdf(const QString &path, QString *error) const;
    // The file name offered for the PDF, in the user's documents folder,
    // with the characters no file name may hold replaced.
    QString suggestedPdfPath() const;

    void copyAll() const;
    void savePdfAs();
    void print();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy();

    QWidget *m_window;
    Words m_words;
    Source m_source;
    QTextEdit *m_view = nullptr;
};
