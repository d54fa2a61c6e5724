// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_window.h"
#include "ui_reading_window.h"

#include "program_globals.h"
#include "reading_document.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The document as it is printed: the one shown, taken as it is rather than
// composed again, with the page's margins in place of a screen's.
std::unique_ptr<QTextDocument> printedDocument(const QTextDocument *shown)
{
    std::unique_ptr<QTextDocument> document(shown->clone());
    document->setDocumentMargin(0);
    return document;
}

void setA4(QPagedPaintDevice *device)
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                                      QPageLayout::Millimeter));
}

} // namespace

reading::TextReader programTextReader()
{
    return [](std::string_view fileName) -> std::optional<std::string> {
        QFile file(QDir(ProgramDir).filePath(QStringLiteral("data/") + qstring(fileName)));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    };
}

ReadingWindow::ReadingWindow(reading::TextReader read, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ReadingWindow>()), m_read(std::move(read))
{
    ui->setupUi(this);
    const auto bind = [this](QKeySequence keys, void (ReadingWindow::*slot)()) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    QAction *savePdf = bind(QKeySequence::Save, &ReadingWindow::savePdfAs);
    QAction *print = bind(QKeySequence::Print, &ReadingWindow::print);
    QAction *copy = bind(QKeySequence::Copy, &ReadingWindow::copy);
    connect(ui->savePdfButton, &QPushButton::clicked, savePdf, &QAction::trigger);
    connect(ui->printButton, &QPushButton::clicked, print, &QAction::trigger);
    connect(ui->copyButton, &QPushButton::clicked, this, &ReadingWindow::copyAll);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    ui->savePdfButton->setToolTip(QStringLiteral("Сохранить разбор в PDF (%1)").arg(savePdf->shortcut().toString(QKeySequence::NativeText)));
    ui->printButton->setToolTip(QStringLiteral("Напечатать разбор (%1)").arg(print->shortcut().toString(QKeySequence::NativeText)));
    ui->copyButton->setToolTip(QStringLiteral("Скопировать весь разбор как текст (%1, когда ничего не выделено)")
                                   .arg(copy->shortcut().toString(QKeySequence::NativeText)));
    // The text takes the copy key itself; with nothing selected it copies
    // the whole reading instead of nothing.
    ui->text->installEventFilter(this);
    ui->text->setFocus();
}

ReadingWindow::~ReadingWindow() = default;

void ReadingWindow::showReading(const std::string &dateText, const chart::Chart &chart)
{
    m_reading = reading::compose(dateText, chart, m_read);
    setWindowTitle(qstring(reading::title(m_reading)) + QStringLiteral(" — Вирдана"));
    setReadingDocument(ui->text->document(), m_reading);
    // A new date is read from its beginning.
    ui->text->moveCursor(QTextCursor::Start);
    ui->text->ensureCursorVisible();
}

bool ReadingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->text && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Left to the window's own copy action, which keeps a selection's
        // copy as it was.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReadingWindow::copy()
{
    if (ui->text->textCursor().hasSelection())
        ui->text->copy();
    else
        copyAll();
}

void ReadingWindow::copyAll() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(reading::plainText(m_reading)));
}

QString ReadingWindow::suggestedPdfPath() const
{
    // The date as the user's format writes it may hold characters that no
    // file name may.
    QString date = qstring(m_reading.dateText);
    for (QChar &c : date) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'-';
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(QStringLiteral("Разбор %1.pdf").arg(date));
}

bool ReadingWindow::savePdf(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        {
            QPdfWriter writer(&file);
            setA4(&writer);
            writer.setTitle(qstring(reading::title(m_reading)));
            writer.setCreator(QStringLiteral("Вирдана"));
            printedDocument(ui->text->document())->print(&writer);
        }
        if (file.commit())
            return true;
    }
    *error = QStringLiteral("Не удалось сохранить разбор в файл «%1»: %2.")
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

void ReadingWindow::savePdfAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить разбор в PDF"), suggestedPdfPath(),
                                                      QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!savePdf(path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void ReadingWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    setA4(&printer);
    printer.setDocName(qstring(reading::title(m_reading)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать разбора"));
    if (dialog.exec() == QDialog::Accepted)
        printedDocument(ui->text->document())->print(&printer);
}
