// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "people/people_file.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PeopleModel;
class PeopleStore;

namespace Ui {
class PeopleWindow;
}

QDate toQDate(chart::CivilDate date);
chart::CivilDate toCivilDate(QDate date);

// The card index: the kept people, found by typing, each charted in the
// main window with Enter or a double-click, renamed, given another date or
// note, removed (and put back), imported and exported.
class PeopleWindow : public QWidget {
    Q_OBJECT

public:
    explicit PeopleWindow(PeopleStore *store, QWidget *parent = nullptr);
    ~PeopleWindow() override;

    PeopleModel *model() const { return m_model; }
    // Makes a person the current one, clearing a filter that hides them.
    void selectPerson(const std::string &id);
    // The person whose fields are shown; empty when none.
    std::string currentId() const { return m_currentId; }

    // Reads the file again if another copy changed it, and says what went
    // wrong with it, if anything.
    void refresh();

    void chartCurrent();
    void removeSelected();
    void undoRemove();
    void importFrom(const QString &fileName);
    // All (ids empty) or the chosen people, to JSON or, for a .csv name, CSV.
    bool exportTo(const QString &fileName, const std::vector<std::string> &ids);
    std::vector<std::string> selectedIds() const;

signals:
    // A person's date, to be charted in the main window.
    void dateChosen(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void moveTo(const QModelIndex &current);
    void showCurrent();
    void commitName();
    void commitNote();
    void commitDate(QDate date);
    void restoreCurrent();
    void say(const QString &sentence);
    void exportChosen(bool onlySelected);
    void chooseImport();

    std::unique_ptr<Ui::PeopleWindow> ui;
    PeopleStore *m_store;
    PeopleModel *m_model;
    std::string m_currentId;
    std::vector<people::Person> m_removed; // what "Вернуть" puts back
};
