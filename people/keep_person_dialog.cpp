// SPDX-License-Identifier: GPL-3.0-or-later
#include "keep_person_dialog.h"

#include "people/people_file.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Both editors are created with the dialog as parent, so Qt deletes them along with it.
KeepPersonDialog::KeepPersonDialog(const QString &shownDate, QWidget *parent)
    : QDialog(parent), m_name(new QLineEdit(this)), m_note(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Запомнить дату"));
    auto *date = new QLabel(shownDate, this);
    date->setAccessibleName(QStringLiteral("Дата рождения: %1").arg(shownDate));
    // Uses the same name limit that the file reader enforces.
    m_name->setMaxLength(static_cast<int>(people::kMaxNameLength));
    m_name->setAccessibleName(QStringLiteral("Имя"));
    m_note->setAccessibleName(QStringLiteral("Заметка"));
    m_note->setTabChangesFocus(true);
    // The note box is about four text lines high, plus some room for its frame.
    m_note->setMaximumHeight(m_note->fontMetrics().lineSpacing() * 4 + 12);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Дата рождения:"), date);
    auto *nameLabel = new QLabel(QStringLiteral("&Имя:"), this);
    nameLabel->setBuddy(m_name);
    form->addRow(nameLabel, m_name);
    auto *noteLabel = new QLabel(QStringLiteral("&Заметка:"), this);
    noteLabel->setBuddy(m_note);
    form->addRow(noteLabel, m_note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_keep = buttons->addButton(QStringLiteral("Запомнить"), QDialogButtonBox::AcceptRole);
    m_keep->setDefault(true);
    // Keep stays disabled until the name holds something other than spaces; the textChanged
    // handler below re-checks this on every edit.
    m_keep->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_keep->setEnabled(!text.trimmed().isEmpty()); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_name->setFocus();
}

QString KeepPersonDialog::name() const
{
    // Trimmed the same way as the test that enables Keep, so an accepted dialog never gives an
    // empty name.
    return m_name->text().trimmed();
}

QString KeepPersonDialog::note() const
{
    // left() counts UTF-16 units, and a code point takes at least one unit. So the result never
    // exceeds the reader's code-point limit for notes. The note is not trimmed.
    return m_note->toPlainText().left(static_cast<qsizetype>(people::kMaxNoteLength));
}
