// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// The document as it is printed: the one shown, taken as it is rather than
// made again, with the page's margins in place of a screen's.
std::unique_ptr<QTextDocument> printedDocument(const QTextDocument *shown)
{
    // The clone is owned by the returned pointer and only its margin is zeroed, so the shown
    // document is left as it is and the page layout alone sets the margins.
    std::unique_ptr<QTextDocument> document(shown->clone());
    document->setDocumentMargin(0);
    return document;
}

void setA4(QPagedPaintDevice *device)
{
    // Portrait A4 with 20 mm on the left and 15 mm on the other sides; the PDF and the printer
    // share it, so both come out alike.
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                                      QPageLayout::Millimeter));
}

QString shortcutText(const QAction *action)
{
    // NativeText spells the shortcut as the platform shows it, for the tooltips.
    return action->shortcut().toString(QKeySequence::NativeText);
}

} // namespace

DocumentActions::DocumentActions(QWidget *window, Buttons buttons, Words words, Source source)
    : QObject(window), m_window(window), m_words(std::move(words)), m_source(std::move(source))
{
    // Each action is parented to and added to the window, so its shortcut fires while any widget
    // of the window has focus and it is deleted with the window.
    const auto bind = [this](QKeySequence keys, void (DocumentActions::*slot)()) {
        auto *action = new QAction(m_window);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        m_window->addAction(action);
        return action;
    };
    QAction *savePdf = bind(QKeySequence::Save, &DocumentActions::savePdfAs);
    QAction *print = bind(QKeySequence::Print, &DocumentActions::print);
    QAction *copy = bind(QKeySequence::Copy, &DocumentActions::copy);
    // The save and print buttons trigger the same actions as their keys; the copy button goes
    // straight to copyAll and ignores any selection.
    connect(buttons.savePdf, &QPushButton::clicked, savePdf, &QAction::trigger);
    connect(buttons.print, &QPushButton::clicked, print, &QAction::trigger);
    connect(buttons.copy, &QPushButton::clicked, this, &DocumentActions::copyAll);
    buttons.savePdf->setToolTip(QStringLiteral("%1 (%2)").arg(m_words.saveTitle, shortcutText(savePdf)));
    buttons.print->setToolTip(QStringLiteral("%1 (%2)").arg(m_words.printTip, shortcutText(print)));
    buttons.copy->setToolTip(QStringLiteral("%1 (%2, когда ничего не выделено)").arg(m_words.copyTip, shortcutText(copy)));
}

void DocumentActions::setSelectionView(QTextEdit *view)
{
    m_view = view;
    // The filter sees the view's ShortcutOverride for the copy key before the view does.
    view->installEventFilter(this);
}

bool DocumentActions::eventFilter(QObject *watched, QEvent *event)
{
    // A text edit accepts ShortcutOverride for Copy to keep Ctrl+C for itself; ignoring the event
    // and returning true lets the key go on as the window's shortcut, to copy().
    if (watched == m_view && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Left to the window's own copy action, which keeps a selection's
        // copy as it was.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DocumentActions::copy()
{
    // With no view set, or nothing selected in it, the whole document's plain text is copied.
    if (m_view && m_view->textCursor().hasSelection())
        m_view->copy();
    else
        copyAll();
}

void DocumentActions::copyAll() const
{
    // plainText is asked anew on each copy, so the clipboard gets the document as it stands then.
    QGuiApplication::clipboard()->setText(m_source.plainText());
}

QString DocumentActions::suggestedPdfPath() const
{
    // A date as the user's format writes it may hold characters that no
    // file name may.
    QString stem = m_source.fileStem();
    // Each forbidden character and each control character below U+0020 becomes '-', e.g. a stem
    // "Разбор 05/10/1985" gives "Разбор 05-10-1985".
    for (QChar &c : stem) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'-';
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(stem + QStringLiteral(".pdf"));
}

bool DocumentActions::savePdf(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit(), so a failure leaves
    // any file already there untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        {
            // The writer lives in its own block so that it is destroyed, and done with the file,
            // before commit().
            QPdfWriter writer(&file);
            setA4(&writer);
            writer.setTitle(m_source.title());
            writer.setCreator(QStringLiteral("Вирдана"));
            printedDocument(m_source.document())->print(&writer);
        }
        if (file.commit())
            return true;
    }
    *error = m_words.saveFailed.arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

void DocumentActions::savePdfAs()
{
    const QString path = QFileDialog::getSaveFileName(m_window, m_words.saveTitle, suggestedPdfPath(),
                                                      QStringLiteral("Документ PDF (*.pdf)"));
    // An empty path means the dialog was cancelled: nothing is written and nothing is said.
    if (path.isEmpty())
        return;
    QString error;
    if (!savePdf(path, &error))
        QMessageBox::warning(m_window, m_window->windowTitle(), error);
}

void DocumentActions::print()
{
    // HighResolution lays the page out at the printer's resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    setA4(&printer);
    printer.setDocName(m_source.title());
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(m_words.printTitle);
    // A rejected dialog prints nothing; the document is fetched only after acceptance, as it
    // stands then.
    if (dialog.exec() == QDialog::Accepted)
        printedDocument(m_source.document())->print(&printer);
}
