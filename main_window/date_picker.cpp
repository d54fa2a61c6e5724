// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_picker.h"

#include "date_picker_accessible.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {

// Every date the picker takes lies in these years: replaceDate rejects others, the calendar's
// range matches them, and stepping or typing the year stays within them.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Any other character gives -1, so its run is drawn as the pattern text itself.
int sectionOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'd': return DatePicker::DaySection;
    case u'M': return DatePicker::MonthSection;
    case u'y': return DatePicker::YearSection;
    default: return -1;
    }
}

// A field moves through its range and comes round at either end, as the
// fields of a date picker do.
int wrapped(int value, int low, int high)
{
    // The span is added before the second modulo because % keeps the sign of a negative value. For
    // example, wrapped(0, 1, 12) gives (-1 % 12 + 12) % 12 = 11, so the result is 12.
    const int span = high - low + 1;
    return low + ((value - low) % span + span) % span;
}

// The date of that year and month, with the day kept within the month.
QDate clampedDate(int year, int month, int day)
{
    // Stepping from 31 January into February 2023 gives 28 February, since that month has 28 days.
    return QDate(year, month, qMin(day, QDate(year, month, 1).daysInMonth()));
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QWidget(parent)
{
    // A function-local static is set up once, so the factory is installed once for all pickers.
    static const bool accessible = (QAccessible::installFactory(&DatePickerAccessible::create), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    // With input methods off, digits arrive as plain key text for keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setDisplayFormat(QStringLiteral("d MMMM yyyy"));
}

DatePicker::~DatePicker() = default;

// Shared by setDate and userSetDate. An invalid date, a year out of range or the same date returns
// false, so no repaint, announcement or signal follows.
bool DatePicker::replaceDate(QDate date)
{
    if (!date.isValid() || date.year() < kMinYear || date.year() > kMaxYear || date == m_date)
        return false;
    m_date = date;
    update();
    DatePickerAccessible::announceValue(this);
    return true;
}

void DatePicker::setDate(QDate date)
{
    // Digits typed so far are dropped only when the date really changed. No signal is emitted.
    if (replaceDate(date))
        m_typed.clear();
}

// Splits the format into pieces: each run of one letter is a field (d, M, y) or plain text
// (section -1), and quoted text becomes one literal. "d MMMM yyyy" gives day "d", " ", month
// "MMMM", " ", year "yyyy".
void DatePicker::setDisplayFormat(const QString &format)
{
    m_format = format;
    m_pieces.clear();
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text, in which '' stands for a quote; '' alone is one.
            QString literal;
            qsizetype j = i + 1;
            // "''" right after an opening quote is a single quote and ends the literal. Inside
            // quoted text "''" adds a quote and goes on. A quote left open runs to the end of the
            // format.
            if (j < format.size() && format[j] == u'\'') {
                literal = QStringLiteral("'");
                ++j;
            } else {
                while (j < format.size()) {
                    if (format[j] == u'\'') {
                        if (j + 1 < format.size() && format[j + 1] == u'\'') {
                            literal += u'\'';
                            j += 2;
                            continue;
                        }
                        ++j;
                        break;
                    }
                    literal += format[j++];
                }
            }
            m_pieces.push_back({-1, literal});
            i = j;
            continue;
        }
        // Counts how many times the character repeats. "yyyy" gives a run of 4, and its length
        // picks the field's form in shown().
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const int section = sectionOf(c);
        m_pieces.push_back({section, format.mid(i, run)});
        i += run;
    }
    update();
}

// Builds the displayed text and records where each field first appears and how long it is. A
// section the format lacks keeps a negative start, which paintEvent and mousePressEvent test.
DatePicker::Shown DatePicker::shown() const
{
    Shown result;
    const QLocale locale = this->locale();
    for (const Piece &piece : m_pieces) {
        QString text;
        switch (piece.section) {
        case DaySection:
            // Day: two or more letters pad to two digits ("05"). Month: four or more give the
            // locale's long name, three its short name. Year: four or more pad to four ("0005");
            // fewer give the last two digits (1985 gives "85").
            text = piece.pattern.size() >= 2 ? QStringLiteral("%1").arg(m_date.day(), 2, 10, QLatin1Char('0'))
                                             : QString::number(m_date.day());
            break;
        case MonthSection:
            if (piece.pattern.size() >= 4)
                text = locale.monthName(m_date.month(), QLocale::LongFormat);
            else if (piece.pattern.size() == 3)
                text = locale.monthName(m_date.month(), QLocale::ShortFormat);
            else
                text = piece.pattern.size() == 2 ? QStringLiteral("%1").arg(m_date.month(), 2, 10, QLatin1Char('0'))
                                                 : QString::number(m_date.month());
            break;
        case YearSection:
            text = piece.pattern.size() >= 4 ? QStringLiteral("%1").arg(m_date.year(), 4, 10, QLatin1Char('0'))
                                             : QStringLiteral("%1").arg(m_date.year() % 100, 2, 10, QLatin1Char('0'));
            break;
        default:
            text = piece.pattern;
        }
        // Only the first appearance of a field is recorded; a repeated field is drawn but not
        // tracked.
        if (piece.section >= 0 && result.start[piece.section] < 0) {
            result.start[piece.section] = static_cast<int>(result.text.size());
            result.length[piece.section] = static_cast<int>(text.size());
        }
        result.text += text;
    }
    return result;
}

QString DatePicker::text() const
{
    return shown().text;
}

QCalendarWidget *DatePicker::calendarWidget()
{
    // Built on first use: a popup window holding the calendar, limited to the picker's years. Esc
    // is caught by eventFilter, selections go to onCalendarSelection, and activating or clicking a
    // day closes it.
    if (!m_calendar) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("DatePopup"));
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setLocale(locale());
        m_calendar->setDateRange(QDate(kMinYear, 1, 1), QDate(kMaxYear, 12, 31));
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        layout->addWidget(m_calendar);
        m_calendar->installEventFilter(this);
        connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DatePicker::onCalendarSelection);
        connect(m_calendar, &QCalendarWidget::activated, m_popup, &QWidget::hide);
        connect(m_calendar, &QCalendarWidget::clicked, m_popup, &QWidget::hide);
    }
    return m_calendar;
}

bool DatePicker::calendarShown() const
{
    return m_popup && m_popup->isVisible();
}

void DatePicker::setCurrentSection(Section section)
{
    m_section = section;
    m_typed.clear();
    update();
}

QSize DatePicker::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // The text, 8 pixels of margin, and a button about one line high plus 6. The height is one
    // line plus 8.
    return {textWidth + 8 + fontMetrics().height() + 6, fontMetrics().height() + 8};
}

// Pixel offsets of a field from the start of the text, measured with the widget's font. The
// field's start must not be negative.
std::pair<int, int> DatePicker::sectionSpan(const Shown &display, int section) const
{
    const QFontMetrics metrics = fontMetrics();
    const int left = metrics.horizontalAdvance(display.text.left(display.start[section]));
    return {left, left + metrics.horizontalAdvance(display.text.mid(display.start[section], display.length[section]))};
}

QRect DatePicker::buttonRect() const
{
    // The drop-down button sits at the right edge, at most 17 pixels wide, inset by 2. textRect
    // leaves room for it plus 4.
    const int width = qMin(height() - 2, 17);
    return {this->width() - width - 2, 2, width, height() - 4};
}

QRect DatePicker::textRect() const
{
    return rect().adjusted(4, 2, -(buttonRect().width() + 4), -2);
}

void DatePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox frame;
    frame.initFrom(this);
    frame.editable = true;
    frame.frame = true;
    frame.subControls = QStyle::SC_All;
    // The frame is drawn as an editable combo box; the text is then drawn over it by hand.
    style()->drawComplexControl(QStyle::CC_ComboBox, &frame, &painter, this);

    const Shown display = shown();
    const QRect area = textRect();
    const QFontMetrics metrics = fontMetrics();
    // Centres one line of text vertically in the text area.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area.left(), baseline, display.text);
    if (hasFocus() && display.start[m_section] >= 0) {
        // The field under the keyboard, highlighted.
        const auto [left, right] = sectionSpan(display, m_section);
        const QRect marked(area.left() + left, area.top() + 1, right - left, area.height() - 2);
        painter.fillRect(marked, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(marked.left(), baseline,
                         display.text.mid(display.start[m_section], display.length[m_section]));
    }
}

void DatePicker::userSetDate(QDate date)
{
    // Only changes made through the widget emit userDateChanged; setDate never does.
    if (replaceDate(date))
        emit userDateChanged(m_date);
}

// Day wraps within the current month (31 + 1 gives 1) without changing the month. Month wraps 12
// to 1 without changing the year, with the day clamped. Year stops at 1 and 9999, with the day
// clamped: 29 February 2024 plus one year gives 28 February 2025.
void DatePicker::step(int steps)
{
    m_typed.clear();
    const int year = m_date.year();
    const int month = m_date.month();
    switch (m_section) {
    case DaySection:
        userSetDate(QDate(year, month, wrapped(m_date.day() + steps, 1, m_date.daysInMonth())));
        break;
    case MonthSection:
        userSetDate(clampedDate(year, wrapped(month + steps, 1, 12), m_date.day()));
        break;
    case YearSection:
        userSetDate(clampedDate(qBound(kMinYear, year + steps, kMaxYear), month, m_date.day()));
        break;
    }
}

void DatePicker::typeDigit(int digit)
{
    // Digits typed one after another make up the field's number; one that
    // would make it too large starts the number again.
    const int maxLength = m_section == YearSection ? 4 : 2;
    // With the day at 3 and "3" typed, a 5 makes "35", which is above 31, so the field restarts at
    // "5" and the day becomes 5. The day's limit is the current month's length.
    const int maxValue = m_section == DaySection ? m_date.daysInMonth() : m_section == MonthSection ? 12 : kMaxYear;
    QString typed = m_typed + QChar(u'0' + digit);
    if (typed.size() > maxLength || typed.toInt() > maxValue)
        typed = QString(QChar(u'0' + digit));
    m_typed = typed;
    const int value = typed.toInt();
    // "0" or "00" waits for another digit. A year waits for four digits: "2", "0", "2", "4" sets
    // 2024 only at the last one.
    if (value < 1 || (m_section == YearSection && typed.size() < maxLength))
        return; // not a whole number for the field yet
    userSetDate(clampedDate(m_section == YearSection ? value : m_date.year(),
                            m_section == MonthSection ? value : m_date.month(),
                            m_section == DaySection ? value : m_date.day()));
    // A full-length entry is finished, so the next digit begins a new number.
    if (typed.size() == maxLength)
        m_typed.clear();
}

// Does nothing at either end and does not wrap. It also does nothing when the current section is
// absent from the format.
void DatePicker::moveSection(int by)
{
    // Through the sections in the order in which they are shown.
    std::vector<Section> order;
    for (const Piece &piece : m_pieces) {
        if (piece.section >= 0)
            order.push_back(static_cast<Section>(piece.section));
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == m_section) {
            const auto next = static_cast<long>(i) + by;
            if (next >= 0 && next < static_cast<long>(order.size()))
                setCurrentSection(order[static_cast<std::size_t>(next)]);
            return;
        }
    }
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Down and F4 open the calendar only when m_calendarPopup is set. Otherwise Alt+Down,
        // like Alt+Up, steps the field.
        if (alt && event->key() == Qt::Key_Down && m_calendarPopup) {
            showCalendar();
            return;
        }
        step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    case Qt::Key_F4:
        if (m_calendarPopup) {
            showCalendar();
            return;
        }
        break;
    case Qt::Key_Left:
        moveSection(-1);
        return;
    case Qt::Key_Right:
        moveSection(1);
        return;
    default:
        // Only digits with no modifier other than the keypad one are typed. Every other key,
        // including F4 without a popup, goes to QWidget.
        if (!event->text().isEmpty() && event->text()[0].isDigit() && !(event->modifiers() & ~Qt::KeypadModifier)) {
            typeDigit(event->text()[0].digitValue());
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A click on the button opens the calendar. Any other click picks the field under the pointer;
    // a click between fields keeps the current field.
    if (m_calendarPopup && buttonRect().contains(event->position().toPoint())) {
        showCalendar();
        return;
    }
    // The field under the pointer.
    const Shown display = shown();
    const int x = event->position().toPoint().x() - textRect().left();
    for (int section = DaySection; section <= YearSection; ++section) {
        if (display.start[section] < 0)
            continue;
        const auto [left, right] = sectionSpan(display, section);
        if (x >= left && x < right)
            setCurrentSection(static_cast<Section>(section));
    }
}

void DatePicker::wheelEvent(QWheelEvent *event)
{
    // 120 is one wheel notch. Smaller deltas give 0 and are dropped rather than added up. The
    // event is always accepted, so a parent does not scroll as well.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        step(steps);
    event->accept();
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    // Half-typed digits are dropped. The repaint matters because the highlight is drawn only while
    // the picker has focus.
    m_typed.clear();
    update();
    QWidget::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    m_typed.clear();
    update();
    QWidget::focusOutEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // Esc closes the drop-down calendar, leaving the date as it is now.
    if (watched == m_calendar && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // The key is consumed, so the calendar does not act on it too.
        m_popup->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DatePicker::showCalendar()
{
    QCalendarWidget *calendar = calendarWidget();
    // The flag makes onCalendarSelection ignore the selectionChanged that setSelectedDate sends,
    // so opening the calendar changes no date.
    m_settingCalendar = true;
    calendar->setSelectedDate(m_date);
    m_settingCalendar = false;
    m_popup->adjustSize();
    // Below the picker, kept on its screen.
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen *where = screen()) {
        const QRect area = where->availableGeometry();
        // When the popup would run past the bottom of the screen, it goes above the picker
        // instead.
        if (place.y() + m_popup->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        // Keeps the popup's right edge on screen. qMax keeps the upper bound from falling below
        // the left edge when the popup is wider than the screen.
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(place);
    m_popup->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

// Each selection goes through userSetDate, so a date out of range or unchanged emits nothing.
void DatePicker::onCalendarSelection()
{
    // Every change of the selection while the calendar is open is a change
    // of the date.
    if (!m_settingCalendar)
        userSetDate(m_calendar->selectedDate());
}
