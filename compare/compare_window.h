// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare/comparison.h"
#include "reading/reading_composer.h"

#include <QDate>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class DatePicker;
class DocumentActions;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class CompareWindow;
}

// Two dates' charts side by side: the squares with the counts that differ
// marked, the totals of both with their differences, and the four totals
// of the text on marriage with the condition that holds and the paragraph
// on it. Saved as PDF, printed and copied as virdana-chart --compare
// writes it.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // Turns a picked date into the text that is charted.
    using DateText = std::function<std::string(QDate)>;
    // A person chosen from the card index.
    struct Choice {
        QString name;
        QDate date;
    };
    // Asks the user for a person; none when the choice is cancelled.
    using PersonChooser = std::function<std::optional<Choice>(QWidget *parent)>;

    CompareWindow(DateText dateText, reading::TextReader read, QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Puts both dates on screen and compares them.
    void setDates(QDate first, QDate second);
    QDate date(compare::Position position) const;

    // The buttons "Из картотеки…" show only while there is a chooser.
    void setPersonChooser(PersonChooser chooser);
    // Opens the whole text on marriage; the link to it shows only with one.
    void setFullTextOpener(std::function<void()> open);

    const compare::Comparison &comparison() const { return m_comparison; }

    bool savePdf(const QString &path, QString *error) const;
    QString suggestedPdfPath() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Side {
        DatePicker *picker;
        QPushButton *chooser;
        QLabel *name;
        QTableWidget *counts;
    };

    void pickedByHand(compare::Position position);
    void choosePerson(compare::Position position);
    void recompute(compare::Position changed);
    void showComparison();
    void showMarriage();
    const QTextDocument *printedDocument() const;

    std::unique_ptr<Ui::CompareWindow> ui;
    DateText m_dateText;
    reading::TextReader m_read;
    PersonChooser m_chooser;
    std::function<void()> m_openFullText;
    std::array<Side, 2> m_sides{};
    std::array<std::string, 2> m_texts;
    std::array<chart::Chart, 2> m_charts;
    compare::Comparison m_comparison;
    DocumentActions *m_actions;
    bool m_marriagePending = false;
    mutable QTextDocument m_printed;
};
