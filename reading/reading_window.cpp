// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_window.h"
#include "ui_reading_window.h"

#include "document_actions.h"
#include "program_globals.h"
#include "reading_document.h"

#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QTextBrowser>

namespace {

// Passes the length explicitly, so the view need not end in a null byte and exactly its bytes are
// decoded as UTF-8.
QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

reading::TextReader programTextReader()
{
    // Each call builds the path from ProgramDir at that moment and reads the whole file, so an
    // edited text is picked up at the next reading; a file that cannot be opened gives nullopt
    // rather than an empty text.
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
    // The four getters capture this and read m_reading only when an action runs, so they always
    // act on the reading last passed to showReading.
    m_actions = new DocumentActions(
        this, {ui->savePdfButton, ui->printButton, ui->copyButton},
        {QStringLiteral("Сохранить разбор в PDF"), QStringLiteral("Напечатать разбор"), QStringLiteral("Печать разбора"),
         QStringLiteral("Скопировать весь разбор как текст"),
         QStringLiteral("Не удалось сохранить разбор в файл «%1»: %2.")},
        {[this] { return ui->text->document(); },
         [this] { return QString::fromStdString(reading::plainText(m_reading)); },
         [this] { return qstring(reading::title(m_reading)); },
         [this] { return qstring(reading::title(m_reading)); }});
    m_actions->setSelectionView(ui->text);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    ui->text->setFocus();
}

ReadingWindow::~ReadingWindow() = default;

void ReadingWindow::showReading(const std::string &dateText, const chart::Chart &chart)
{
    // Composing goes through m_read, so every text is read from disk again on each call.
    m_reading = reading::compose(dateText, chart, m_read);
    setWindowTitle(qstring(reading::title(m_reading)) + QStringLiteral(" — Вирдана"));
    // Runs after m_reading is replaced, so the window title, the shown document and the actions'
    // getters all describe the same reading.
    setReadingDocument(ui->text->document(), m_reading);
    // A new date is read from its beginning.
    ui->text->moveCursor(QTextCursor::Start);
    // Scrolls the view back to the top, where the cursor has just been put.
    ui->text->ensureCursorVisible();
}

void ReadingWindow::copyAll() const
{
    m_actions->copyAll();
}

QString ReadingWindow::suggestedPdfPath() const
{
    return m_actions->suggestedPdfPath();
}

bool ReadingWindow::savePdf(const QString &path, QString *error) const
{
    return m_actions->savePdf(path, error);
}

void ReadingWindow::savePdfAs()
{
    m_actions->savePdfAs();
}

void ReadingWindow::print()
{
    m_actions->print();
}
