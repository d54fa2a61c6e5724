// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_links.h"

#include "reference_menus.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolTip>

namespace {

QString toolTip(reference::ItemIndex item)
{
    return QString::fromStdString(reference::readingCaption(item)) + QStringLiteral(" — двойной щелчок открывает текст");
}

} // namespace

ReadingLinks::ReadingLinks(ReferenceMenus *menus, const ResultWidgets &results, QObject *parent)
    : QObject(parent), m_menus(menus), m_matr(results.counts)
{
    Q_ASSERT(m_matr);
    std::size_t next = 0;
    for (std::size_t total = 0; total < results.totals.size(); ++total) {
        const reference::ItemIndex item = reference::totalReading(static_cast<chart::TotalIndex>(total));
        for (QLabel *label : results.totals[total]) {
            Q_ASSERT(label);
            label->setToolTip(toolTip(item));
            label->installEventFilter(this);
            m_totals[next++] = {label, item};
        }
    }
    m_matr->installEventFilter(this);
    m_matr->viewport()->installEventFilter(this);
    connect(m_matr, &QTableWidget::cellDoubleClicked, this, &ReadingLinks::openCell);
    // "Числа", which shows the marks, and its sub-menus as they are built:
    // the menus build themselves before the rest of their aboutToShow, so
    // the marks are set on items that are there.
    QMenu *digits = m_menus->barMenuOf(reference::digitReading(1, 0));
    m_markMenus.push_back(digits);
    connect(digits, &QMenu::aboutToShow, this, &ReadingLinks::showMarks);
    connect(m_menus, &ReferenceMenus::built, this, &ReadingLinks::watchMarks);
    if (!digits->isEmpty())
        watchMarks(digits);
}

void ReadingLinks::watchMarks(QMenu *barMenu)
{
    if (barMenu != m_markMenus.front())
        return;
    for (const QAction *submenuItem : barMenu->actions()) {
        QMenu *submenu = submenuItem->menu();
        if (!submenu)
            continue;
        m_markMenus.push_back(submenu);
        connect(submenu, &QMenu::aboutToShow, this, &ReadingLinks::showMarks);
        // A click on a checkable item toggles it; only a marked item is
        // checkable, so each click leaves it checked again.
        for (QAction *item : submenu->actions()) {
            connect(item, &QAction::triggered, this, [item] {
                if (item->isCheckable())
                    item->setChecked(true);
            });
        }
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
        m_menus->item(*m_marked[digit])->setCheckable(false);
    if (item) {
        QAction *current = m_menus->item(*item);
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
        m_menus->item(*item)->trigger();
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
                    m_menus->item(item)->trigger();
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
