// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "people/people_file.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

class PeopleStore;

// The kept people as the card index lists them: name and date, in the
// store's order, narrowed to those whose name (case and ё ignored) or date
// holds the filter text.
class PeopleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, DateColumn, ColumnCount };
    static constexpr int IdRole = Qt::UserRole;

    explicit PeopleModel(const PeopleStore *store, QObject *parent = nullptr);

    void setFilter(const QString &text);
    QString filter() const { return m_filter; }

    const people::Person *person(int row) const;
    const people::Person *person(const QModelIndex &index) const { return person(index.row()); }
    // The row of a person by id among those shown; -1 when it is not.
    int rowOf(const std::string &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reload();
    void refilter();

    const PeopleStore *m_store;
    QString m_filter;
    // By the store's order: what the filter is matched against.
    std::vector<std::u32string> m_names;
    std::vector<QString> m_dates;
    std::vector<int> m_rows; // the store's indices that pass the filter
};

class QTreeView;

// Shows the model in a list of two columns: the name takes the room left
// by the date.
void showPeopleIn(QTreeView *list, PeopleModel *model);

// dd.MM.yyyy, as the list shows a date.
QString shownDate(chart::CivilDate date);
