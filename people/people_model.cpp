// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_model.h"

#include "people/people_changes.h"
#include "people/people_store.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

// Zero-padded day and month and a four-digit year: 1985-10-05 gives "05.10.1985", and year 1 gives
// "0001".
QString shownDate(chart::CivilDate date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

void showPeopleIn(QTreeView *list, PeopleModel *model)
{
    list->setModel(model);
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(PeopleModel::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(PeopleModel::DateColumn, QHeaderView::ResizeToContents);
    // Every date is written alike (dd.MM.yyyy), so the rows in sight give
    // the column's width: measuring a thousand rows, Qt's default, was a
    // quarter of the work of opening the index over 10,000 people, and
    // most of the work of each letter typed into the filter.
    header->setResizeContentsPrecision(0);
}

PeopleModel::PeopleModel(const PeopleStore *store, QObject *parent) : QAbstractTableModel(parent), m_store(store)
{
    connect(store, &PeopleStore::changed, this, &PeopleModel::reload);
    reload();
}

// Rebuilds the folded names, the shown dates and the rows inside one reset, so a view never holds
// rows that point into the old list.
void PeopleModel::reload()
{
    beginResetModel();
    const std::vector<people::Person> &all = m_store->people();
    m_names.clear();
    m_dates.clear();
    m_names.reserve(all.size());
    m_dates.reserve(all.size());
    for (const people::Person &person : all) {
        m_names.push_back(people::foldedName(person.name));
        m_dates.push_back(shownDate(person.date));
    }
    refilter();
    endResetModel();
}

void PeopleModel::setFilter(const QString &text)
{
    // The same text again causes no reset, so the selection and scroll position survive.
    if (text == m_filter)
        return;
    beginResetModel();
    m_filter = text;
    refilter();
    endResetModel();
}

// A store index passes when the folded filter is empty, when its folded name contains the folded
// filter, or when its shown date contains the trimmed text unfolded. For example, "10.1985"
// matches "05.10.1985". A filter of spaces shows everyone.
void PeopleModel::refilter()
{
    m_rows.clear();
    const QString trimmed = m_filter.trimmed();
    const std::u32string wanted = people::foldedName(trimmed.toStdString());
    for (int i = 0; i < static_cast<int>(m_names.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (wanted.empty() || m_names[at].find(wanted) != std::u32string::npos || m_dates[at].contains(trimmed))
            m_rows.push_back(i);
    }
}

// Maps a view row through m_rows to the store's index. Out-of-range rows give null. The pointer is
// valid only until the store's list is replaced.
const people::Person *PeopleModel::person(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return &m_store->people()[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])];
}

// Searches only the shown rows, so a kept person hidden by the filter gives -1.
int PeopleModel::rowOf(const std::string &id) const
{
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        if (person(row)->id == id)
            return row;
    }
    return -1;
}

int PeopleModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PeopleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleModel::data(const QModelIndex &index, int role) const
{
    const people::Person *shown = person(index.row());
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == NameColumn ? QString::fromStdString(shown->name)
                                            : m_dates[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(index.row())])];
    case Qt::ToolTipRole:
        // An empty note gives no tooltip.
        return shown->note.empty() ? QVariant() : QVariant(QString::fromStdString(shown->note));
    case IdRole:
        return QString::fromStdString(shown->id);
    default:
        return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section but the name column gets the date heading.
    return section == NameColumn ? QStringLiteral("Имя") : QStringLiteral("Дата рождения");
}
