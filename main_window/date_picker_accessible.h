// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class DatePicker;

// What a screen reader learns of the date picker: its name, that it is a
// field with a drop-down (a combo box, as date pickers present themselves),
// and the date as shown.
class DatePickerAccessible : public QAccessibleWidget {
public:
    explicit DatePickerAccessible(DatePicker *picker);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    // Tells screen readers, when one listens, the date the picker now shows.
    static void announceValue(DatePicker *picker);

private:
    DatePicker *picker() const;
};
