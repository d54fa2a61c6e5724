#include "date_picker.h"

#include <QCalendarWidget>
#include <QEvent>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Counts the depth of user input being handled, also when it unwinds by an
// exception.
class DepthGuard {
public:
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::onDateChanged);
}

void DatePicker::stepBy(int steps)
{
    DepthGuard guard(m_userInputDepth);
    QDateEdit::stepBy(steps);
}

bool DatePicker::event(QEvent *event)
{
    if (!isUserInput(event->type()))
        return QDateEdit::event(event);
    DepthGuard guard(m_userInputDepth);
    return QDateEdit::event(event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the picker, as it leaves any other control; the arrow keys
    // move between its fields.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::onDateChanged(QDate date)
{
    // The drop-down calendar takes its own input; a date that changes while
    // it is open was picked there.
    const bool fromCalendar = calendarPopup() && calendarWidget() && calendarWidget()->isVisible();
    if (m_userInputDepth > 0 || fromCalendar)
        emit userDateChanged(date);
}
