// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The cell's background, selection and focus as the style draws them; the
// text itself at a fixed offset from the cell's corner rather than centred
// in a style's margins.
class CellTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        if (text.isEmpty())
            return;

        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (cell.state & QStyle::State_Active)                              ? QPalette::Active
                                                                                : QPalette::Inactive;
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(
            group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QRect textArea = cell.rect.adjusted(StringGrid::kTextOffset, StringGrid::kTextOffset, 0, 0);
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

StringGrid::StringGrid(QWidget *parent) : QTableWidget(parent)
{
    setFrameShape(QFrame::WinPanel);
    setFrameShadow(QFrame::Sunken);
    setItemDelegate(new CellTextDelegate(this));
}

// The view counts the grid line in the section: a section is the cell and
// the line at its right or bottom.
int StringGrid::defaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize() - kGridLineWidth;
}

void StringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width + kGridLineWidth);
}

int StringGrid::defaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize() - kGridLineWidth;
}

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + kGridLineWidth);
}
