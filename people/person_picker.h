// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "people/people_file.h"

#include <QDialog>

#include <optional>

class PeopleModel;
class PeopleStore;
class QLineEdit;
class QTreeView;

// Picks one kept person: type to narrow the list, Enter or a double-click
// to take the one chosen.
class PersonPicker : public QDialog {
    Q_OBJECT

public:
    explicit PersonPicker(PeopleStore *store, QWidget *parent = nullptr);

    std::optional<people::Person> chosen() const;

    // Asks, and gives the person taken; nothing when the user cancels.
    static std::optional<people::Person> pick(PeopleStore *store, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PeopleModel *m_model;
    QLineEdit *m_filter;
    QTreeView *m_list;
};
