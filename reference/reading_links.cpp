// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_links.h"

#include "tform1.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolTip>

namespace {

// Each total's label and the caption beside it, in chart::kTotals order.
constexpr const char *kTotalLabels[8][2] = {
    {"Label4", "Label15"}, {"Label5", "Label16"}, {"Label6", "Label17"},  // columns
    {"Label9", "Label12"}, {"Label7", "Label13"}, {"Label11", "Label14"}, // rows
    {"Label10", "Label19"}, {"Label8", "Label18"},                         // falling, rising
};

QString toolTip(reference::ItemIndex item)
{
    return QString::fromStdString(reference::readingCaption(item)) + QStringLiteral(" — двойной щелчок открывает текст");
}

} // namespace

ReadingLinks::ReadingLinks(TForm1 *form, const Items &items)
    : QObject(form), m_items(items), m_matr(form->findChild<QTableWidget *>(QStringLiteral("matr")))
{
    Q_ASSERT(m_matr);
    std::size_t next = 0;
    for (std::size_t total = 0; total < std::size(kTotalLabels); ++total) {
        const reference::ItemIndex item = reference::totalReading(static_cast<chart::TotalIndex>(total));
        for (const char *name : kTotalLabels[total]) {
            QLabel *label = form->findChild<QLabel *>(QLatin1String(name));
            Q_ASSERT(label);
            label->setToolTip(toolTip(item));
            label->installEventFilter(this);
            m_totals[next++] = {label, item};
        }
    }
    m_matr->installEventFilter(this);
    m_matr->viewport()->installEventFilter(this);
    connect(m_matr, &QTableWidget::cellDoubleClicked, this, &ReadingLinks::openCell);
    connect(form, &TForm1::charted, this, &ReadingLinks::showChart);
    // "Числа" and each digit's sub-menu, which show the marks.
    QMenu *digits = form->menu("N3");
    m_markMenus.push_back(digits);
    for (QMenu *submenu : digits->findChildren<QMenu *>())
        m_markMenus.push_back(submenu);
    for (QMenu *menu : m_markMenus)
        connect(menu, &QMenu::aboutToShow, this, &ReadingLinks::showMarks);
    // A click on a checkable item toggles it; only a marked item is
    // checkable, so each click leaves it checked again.
    for (QAction *item : m_items) {
        if (!item)
            continue;
        connect(item, &QAction::triggered, this, [item] {
            if (item->isCheckable())
                item->setChecked(true);
        });
    }
}

// The marks are brought up to date when they can be seen: a change of a
// menu item costs far more than the rest of this, and a date changes far
// more often than the menus open.
void ReadingLinks::showChart(const chart::Chart &chart)
{
    const std::optional<reference::Readings> readings = reference::chartReadings(chart);
    for (std::size_t digit = 0; digit < m_applying.size(); ++digit)
        m_applying[digit] = readings ? std::optional((*readings)[digit]) : std::nullopt;
    for (const QMenu *menu : m_markMenus) {
        if (menu->isVisible()) {
            showMarks();
            break;
        }
    }
}

void ReadingLinks::showMarks()
{
    for (std::size_t digit = 0; digit < m_applying.size(); ++digit)
        mark(digit, m_applying[digit]);
}

// Only the marked item is checkable: an unmarked checkable item would show
// an empty check box in some styles. An item is checked only while it is
// checkable, so each change of a mark tells its menu once: the item loses or
// gains checkable, and keeps its checked flag for the next time.
void ReadingLinks::mark(std::size_t digit, std::optional<reference::ItemIndex> item)
{
    if (m_marked[digit] == item)
        return;
    if (m_marked[digit])
        m_items[*m_marked[digit]]->setCheckable(false);
    if (item) {
        QAction *current = m_items[*item];
        current->setCheckable(true);
        current->setChecked(true); // once, the first time it is marked
    }
    m_marked[digit] = item;
}

std::optional<reference::ItemIndex> ReadingLinks::cellReading(int row, int column) const
{
    if (row < 0 || row > 2 || column < 0 || column > 2)
        return std::nullopt;
    const chart::Cell cell{column, row};
    for (int digit = 1; digit <= 9; ++digit) {
        if (chart::cellOfDigit(digit) == cell)
            return m_applying[static_cast<std::size_t>(digit - 1)];
    }
    return std::nullopt;
}

void ReadingLinks::openCell(int row, int column)
{
    if (const auto item = cellReading(row, column))
        m_items[*item]->trigger();
}

bool ReadingLinks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_matr) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const QModelIndex current = m_matr->currentIndex();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()
                && cellReading(current.row(), current.column())) {
                openCell(current.row(), current.column());
                return true;
            }
        }
        break;
    case QEvent::ToolTip:
        if (watched == m_matr->viewport()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const QModelIndex index = m_matr->indexAt(help->pos());
            const auto item = index.isValid() ? cellReading(index.row(), index.column()) : std::nullopt;
            if (item)
                QToolTip::showText(help->globalPos(), toolTip(*item), m_matr->viewport(), m_matr->visualRect(index));
            else
                QToolTip::hideText();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            for (const auto &[label, item] : m_totals) {
                if (watched == label) {
                    m_items[item]->trigger();
                    return true;
                }
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
