// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_message.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>

DateMessage::DateMessage(QWidget *parent) : QFrame(parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("dateMessage"));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::NoFocus);
    // The colours of a tooltip: a note beside the work, not an alarm.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);

    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::RichText);
    // A link for the mouse only: the keyboard has Ctrl+Y, and the focus
    // stays where the user types.
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_label->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_label);
    connect(m_label, &QLabel::linkActivated, this, &DateMessage::explanationRequested);
    hide();
}

void DateMessage::showFailure(const QString &message, const QString &explanation)
{
    m_label->setText(QStringLiteral("<b>%1</b> %2 <a href=\"why\">Почему?</a> (Ctrl+Y)")
                         .arg(message.toHtmlEscaped(), explanation.toHtmlEscaped()));
    m_message = message;
    m_text = message + u' ' + explanation;
    setAccessibleName(m_text);
    m_label->setAccessibleName(m_text);
    show();
    // Heard at once, as an error box would have been, without taking the
    // focus from the date picker.
    QAccessibleEvent alert(m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void DateMessage::clear()
{
    hide();
    m_label->clear();
    m_text.clear();
    m_message.clear();
    setAccessibleName(QString());
    m_label->setAccessibleName(QString());
}

