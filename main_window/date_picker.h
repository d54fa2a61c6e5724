// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QCalendarWidget;

// The date picker: the date in a long display format, a field of it (day,
// month or year) at a time under the keyboard, and a drop-down calendar.
// It tells the changes that the user makes (stepping a field with the arrow
// keys or the wheel, typing into a field, picking a day in the calendar)
// apart from dates set by the program, which raise no userDateChanged.
//
// A change costs no more than the new date: the display text is only made
// when the picker is painted.
class DatePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)

public:
    enum Section { DaySection, MonthSection, YearSection };

    explicit DatePicker(QWidget *parent = nullptr);
    ~DatePicker() override;

    QDate date() const { return m_date; }
    void setDate(QDate date);

    // d, dd, M, MM, MMM, MMMM, yy, yyyy, text in single quotes, and any
    // other character as it stands.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

    bool calendarPopup() const { return m_calendarPopup; }
    void setCalendarPopup(bool enable) { m_calendarPopup = enable; }
    // The drop-down calendar, made on first use.
    QCalendarWidget *calendarWidget();
    bool calendarShown() const;

    Section currentSection() const { return m_section; }
    void setCurrentSection(Section section);

    // The date as shown.
    QString text() const;

    QSize sizeHint() const override;

signals:
    void userDateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Piece {
        int section; // a Section, or -1 for literal text
        QString pattern;
    };
    struct Shown {
        QString text;
        int start[3] = {-1, -1, -1}; // where each section's text begins
        int length[3] = {0, 0, 0};
    };

    Shown shown() const;
    // Where a shown section's text begins and ends, from the text's start.
    std::pair<int, int> sectionSpan(const Shown &display, int section) const;
    QRect buttonRect() const;
    QRect textRect() const;
    bool replaceDate(QDate date); // false when the date is not taken
    void userSetDate(QDate date);
    void step(int steps);
    void typeDigit(int digit);
    void moveSection(int by);
    void showCalendar();
    void onCalendarSelection();

    QDate m_date{2000, 1, 1};
    QString m_format;
    std::vector<Piece> m_pieces;
    bool m_calendarPopup = true;
    Section m_section = DaySection;
    QString m_typed; // digits typed into the current section so far
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    bool m_settingCalendar = false;
};
