// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for the name (and a note, if the user likes) to keep a date under.
class KeepPersonDialog : public QDialog {
    Q_OBJECT

public:
    // `shownDate` is the date as the main window shows it.
    KeepPersonDialog(const QString &shownDate, QWidget *parent = nullptr);

    QString name() const;
    QString note() const;

private:
    QLineEdit *m_name;
    QPlainTextEdit *m_note;
    QPushButton *m_keep;
};
