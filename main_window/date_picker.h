#pragma once

#include <QDate>
#include <QDateEdit>

// The date editor with a drop-down calendar. Tells the changes that the user
// makes (typing, stepping a field, picking a day in the calendar) apart from
// dates set by the program, which change the date without a userDateChanged.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    void stepBy(int steps) override;

signals:
    void userDateChanged(QDate date);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void onDateChanged(QDate date);

    int m_userInputDepth = 0;
};
