// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_picker_accessible.h"

#include "date_picker.h"

// Presents the picker as a combo box: a field with a drop-down calendar.
DatePickerAccessible::DatePickerAccessible(DatePicker *picker) : QAccessibleWidget(picker, QAccessible::ComboBox) {}

DatePicker *DatePickerAccessible::picker() const
{
    // The cast holds because the widget is always the DatePicker passed to the constructor, and
    // create only builds one for a DatePicker.
    return static_cast<DatePicker *>(widget());
}

QString DatePickerAccessible::text(QAccessible::Text t) const
{
    // The value a screen reader reads is the date as the picker shows it, in its display format.
    if (t == QAccessible::Value)
        return picker()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State DatePickerAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = picker()->calendarPopup();
    state.expanded = picker()->calendarShown();
    // Collapsed is set only while a popup is allowed and the calendar is not shown, so a picker
    // without a popup reports neither state.
    state.collapsed = state.expandable && !state.expanded;
    return state;
}

QAccessibleInterface *DatePickerAccessible::create(const QString &className, QObject *object)
{
    // Matched by class name; returning nullptr leaves any other object to the other installed
    // factories.
    if (className == QLatin1String("DatePicker") && object && object->isWidgetType())
        return new DatePickerAccessible(static_cast<DatePicker *>(object));
    return nullptr;
}

void DatePickerAccessible::announceValue(DatePicker *picker)
{
    // With no screen reader about, the display text is not made: a change
    // of the date stays as cheap as the date itself.
    if (!QAccessible::isActive())
        return;
    // The event carries the shown text, which is made here only because a screen reader is active.
    QAccessibleValueChangeEvent event(picker, picker->text());
    QAccessible::updateAccessibility(&event);
}
