// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;

// Says in the window itself why the date on screen has no chart: the
// message of the failure, one sentence on why, and a link to the text on
// such dates. It takes no focus and blocks nothing, so that typing goes on
// in the date picker and reaches the date the user means.
class DateMessage : public QFrame {
    Q_OBJECT

public:
    explicit DateMessage(QWidget *parent = nullptr);

    void showFailure(const QString &message, const QString &explanation);
    void clear();
    // The message and the sentence as plain text, as a screen reader hears them.
    QString text() const { return m_text; }
    // The message of the failure alone, as the error box used to show it.
    QString message() const { return m_message; }

signals:
    // The link to the text on dates with no chart was followed.
    void explanationRequested();

private:
    QLabel *m_label;
    QString m_text;
    QString m_message;
};
