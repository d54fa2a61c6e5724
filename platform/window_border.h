// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

class QWidget;

// A window with a single fixed border: the user cannot resize it by
// dragging, but may maximise it where the system offers that.
namespace platform {

// Sets the window's size once, as such a border does.
void setSingleFixedBorder(QWidget *window, QSize size);

// For the window's nativeEvent(): answers what the system asks of the border
// (true when answered, with *result set).
bool singleFixedBorderEvent(const QByteArray &eventType, void *message, qintptr *result);

} // namespace platform
