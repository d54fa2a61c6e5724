// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart.h"
#include "result_widgets.h"
#include "user_date_format.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

class DateMessage;
class QLabel;
class QMenu;

namespace Ui {
class TForm1;
}

// The main window: the date picker, the layout grid, the count grid and the
// totals, and the menu bar that the reference texts and the About box hang on.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Turns the picked date into the text that the chart is drawn from; by
    // default the user's short date format.
    using DateTextSource = std::function<std::string(QDate)>;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void setDateTextSource(DateTextSource source);
    // The About box that "О программе" shows: one given, or one that `make`
    // builds the first time it is chosen, which the window then keeps.
    void setAboutBox(QWidget *aboutBox);
    void setAboutBoxMaker(std::function<std::unique_ptr<QWidget>()> make);

    // Where the window shows a chart's results.
    ResultWidgets resultWidgets() const;

    // The menus of the menu bar, by their component names (N1, N3, N4, ...).
    QMenu *menu(const char *name) const;

    // The date on screen as the chart is drawn from it.
    std::string currentDateText() const;
    // Any date as the window would chart it.
    std::string dateTextOf(QDate date) const { return m_dateText(date); }
    QDate currentDate() const;
    // Puts a date on screen and charts it as if the user had picked it.
    void pickDate(QDate date);
    // Whether a date has been charted since start-up: before, the window
    // shows no date's chart, whatever the picker holds.
    bool hasCharted() const { return m_hasCharted; }
    // Names, in the title, the people whose date is on screen; none, empty.
    void showWhoseDate(const QString &names);
    // The message shown while the date on screen has no chart.
    const DateMessage *dateMessage() const { return m_message; }

signals:
    // A date was charted, in full or up to its failure; the window shows it.
    void charted(const chart::Chart &chart);
    // The whole reading of the date on screen was asked for: by "Разбор" on
    // the menu bar, its shortcut, or a double-click on the date's digits.
    void readingRequested();
    // The text on dates with no chart was asked for from the message.
    void noChartTextRequested();
    // "Запомнить…", "Картотека" and "Совместимость" on the menu bar.
    void keepPersonRequested();
    void peopleRequested();
    void compareRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void FormCreate();
    void DateChange();
    void N2Click();
    void N65Click();

    QLabel *label(chart::Output output) const;
    void write(const chart::DisplayUpdate &update);
    void restoreStartTexts(const std::vector<chart::DisplayUpdate> &written);
    void showMessage(const chart::Chart &chart);

    std::unique_ptr<Ui::TForm1> ui;
    UserDateFormat m_dateFormat;
    DateTextSource m_dateText;
    QPointer<QWidget> m_aboutBox;
    std::function<std::unique_ptr<QWidget>()> m_makeAboutBox;
    std::unique_ptr<QWidget> m_madeAboutBox;
    std::array<QString, 11> m_startTexts; // by chart::Output
    bool m_shown = false;
    bool m_hasCharted = false;
    QString m_title; // the window's own title, without a person's name
    QSize m_layoutSize;     // the window without the message
    DateMessage *m_message = nullptr;
    QAction *m_explainKey = nullptr;
};
