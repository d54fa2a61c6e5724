// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_window.h"
#include "ui_people_window.h"

#include "people/people_model.h"
#include "people/people_store.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

// Builds the QDate straight from the three fields; fields that do not make a real day give an
// invalid QDate.
QDate toQDate(chart::CivilDate date)
{
    return QDate(date.year, date.month, date.day);
}

// Braces fill the fields in their declared order, so this relies on CivilDate declaring year,
// month and day in that order.
chart::CivilDate toCivilDate(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

namespace {

// The main Return key and the keypad Enter both count, and only with no modifier held, so
// Ctrl+Enter still reaches the widget.
bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

} // namespace

PeopleWindow::PeopleWindow(PeopleStore *store, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::PeopleWindow>()), m_store(store),
      m_model(new PeopleModel(store, this))
{
    ui->setupUi(this);
    showPeopleIn(ui->list, m_model);
    // The undo bar is shown only by removeSelected, and the notice only when say gets a non-empty
    // sentence.
    ui->undoBar->hide();
    ui->noticeLabel->hide();

    connect(ui->filterEdit, &QLineEdit::textChanged, m_model, &PeopleModel::setFilter);
    // Every reset, whether from the filter, a change or a read of another copy's save, finds the
    // current person again by id rather than by row.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PeopleWindow::restoreCurrent);
    // Changing rows goes through moveTo, which saves what was typed for the person being left.
    connect(ui->list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PeopleWindow::moveTo);
    connect(ui->list, &QAbstractItemView::doubleClicked, this, &PeopleWindow::chartCurrent);
    connect(ui->showButton, &QPushButton::clicked, this, &PeopleWindow::chartCurrent);
    connect(ui->removeButton, &QPushButton::clicked, this, &PeopleWindow::removeSelected);
    connect(ui->undoButton, &QPushButton::clicked, this, &PeopleWindow::undoRemove);
    connect(ui->importButton, &QPushButton::clicked, this, &PeopleWindow::chooseImport);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // editingFinished comes on Enter or when focus leaves the field; the note editor has no such
    // signal, so its FocusOut is caught in eventFilter instead.
    connect(ui->nameEdit, &QLineEdit::editingFinished, this, &PeopleWindow::commitName);
    connect(ui->datePicker, &DatePicker::userDateChanged, this, &PeopleWindow::commitDate);

    auto *exportMenu = new QMenu(ui->exportButton);
    exportMenu->addAction(QStringLiteral("Всех…"), this, [this] { exportChosen(false); });
    exportMenu->addAction(QStringLiteral("Выбранных…"), this, [this] { exportChosen(true); });
    ui->exportButton->setMenu(exportMenu);

    // Shortcuts are parented to the window, so they act only while it or one of its children has
    // focus.
    const auto bind = [this](QKeySequence keys, auto slot) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence(Qt::Key_Escape), [this] { close(); });
    bind(QKeySequence(Qt::Key_F2), [this] {
        ui->nameEdit->setFocus(Qt::ShortcutFocusReason);
        ui->nameEdit->selectAll();
    });
    // Undo here only puts back the last removal, and does nothing when none is held.
    bind(QKeySequence::Undo, [this] { undoRemove(); });
    bind(QKeySequence::Find, [this] {
        ui->filterEdit->setFocus(Qt::ShortcutFocusReason);
        ui->filterEdit->selectAll();
    });

    // The filter and the list are watched for keys, the note editor for losing focus.
    ui->filterEdit->installEventFilter(this);
    ui->list->installEventFilter(this);
    ui->noteEdit->installEventFilter(this);
    // m_currentId starts empty, so restoreCurrent makes the first shown person current.
    refresh();
    restoreCurrent();
}

PeopleWindow::~PeopleWindow()
{
    // What was being typed is kept. The fields still speak while they are
    // taken down (focus leaves them), when this window's part of them is
    // gone already: they are not listened to any more.
    commitName();
    commitNote();
    // findChildren searches recursively by default, so widgets nested inside others are covered
    // too.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

void PeopleWindow::refresh()
{
    // The result is not used: when the read went wrong, the notice taken next carries the reason.
    m_store->load();
    const QString notice = m_store->takeNotice();
    if (!notice.isEmpty())
        say(notice);
}

void PeopleWindow::say(const QString &sentence)
{
    // An empty sentence hides the label, so callers pass one to clear an earlier message; a
    // non-empty one is also announced as an accessibility alert.
    ui->noticeLabel->setText(sentence);
    ui->noticeLabel->setVisible(!sentence.isEmpty());
    if (!sentence.isEmpty()) {
        QAccessibleEvent alert(ui->noticeLabel, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void PeopleWindow::selectPerson(const std::string &id)
{
    // When the filter hides the person, clearing it resets the model, so the row must be looked up
    // again afterwards; an id the store does not hold leaves the current row as it is.
    if (m_model->rowOf(id) < 0)
        ui->filterEdit->clear();
    const int row = m_model->rowOf(id);
    if (row >= 0)
        ui->list->setCurrentIndex(m_model->index(row, PeopleModel::NameColumn));
}

void PeopleWindow::restoreCurrent()
{
    // The list was made again (a change, a filter, another copy's save):
    // the same person stays current if they are still shown.
    const int row = m_currentId.empty() ? -1 : m_model->rowOf(m_currentId);
    // The selection model's signals are blocked so the row change does not reach moveTo; this
    // method sets m_currentId itself.
    const QSignalBlocker blocker(ui->list->selectionModel());
    if (row >= 0) {
        ui->list->setCurrentIndex(m_model->index(row, PeopleModel::NameColumn));
    } else if (m_model->rowCount() > 0) {
        ui->list->setCurrentIndex(m_model->index(0, PeopleModel::NameColumn));
        m_currentId = m_model->person(0)->id;
    } else {
        // An empty list leaves no one current, and showCurrent then clears and disables the
        // fields.
        m_currentId.clear();
    }
    showCurrent();
}

void PeopleWindow::moveTo(const QModelIndex &current)
{
    const people::Person *person = m_model->person(current);
    const std::string next = person ? person->id : std::string();
    // The same person again, as after a reset, needs neither a save nor a redraw.
    if (next == m_currentId)
        return;
    // What was typed for the person left is kept first; that may make the
    // list again, after which the one moved to is found by id.
    commitName();
    commitNote();
    m_currentId = next;
    const int row = m_model->rowOf(next);
    // Blocked so that moving the selection here does not call moveTo again.
    if (row >= 0 && ui->list->currentIndex().row() != row) {
        const QSignalBlocker blocker(ui->list->selectionModel());
        ui->list->setCurrentIndex(m_model->index(row, PeopleModel::NameColumn));
    }
    showCurrent();
}

void PeopleWindow::showCurrent()
{
    // Looked up in the store by id, so the fields also work while the model is being made again.
    const people::Person *person = m_store->find(m_currentId);
    for (QWidget *field : {static_cast<QWidget *>(ui->nameEdit), static_cast<QWidget *>(ui->datePicker),
                           static_cast<QWidget *>(ui->noteEdit), static_cast<QWidget *>(ui->showButton),
                           static_cast<QWidget *>(ui->removeButton)})
        field->setEnabled(person != nullptr);
    // Filling the fields must not count as user edits, or they would be saved straight back.
    const QSignalBlocker nameBlocker(ui->nameEdit);
    const QSignalBlocker dateBlocker(ui->datePicker);
    const QSignalBlocker noteBlocker(ui->noteEdit);
    if (!person) {
        ui->nameEdit->clear();
        ui->noteEdit->clear();
        return;
    }
    const QString name = QString::fromStdString(person->name);
    // Text is set only when it differs, so a reread after another copy's save does not move the
    // cursor in a field being typed in.
    if (ui->nameEdit->text() != name)
        ui->nameEdit->setText(name);
    ui->datePicker->setDate(toQDate(person->date));
    const QString note = QString::fromStdString(person->note);
    if (ui->noteEdit->toPlainText() != note)
        ui->noteEdit->setPlainText(note);
}

void PeopleWindow::commitName()
{
    const people::Person *person = m_store->find(m_currentId);
    if (!person)
        return;
    const QString name = ui->nameEdit->text().trimmed();
    // Trimmed first, so "  Ann " against a stored "Ann" counts as no change.
    if (name.toStdString() == person->name)
        return;
    // The length is counted in UTF-16 units. An empty or too-long name is refused: the field goes
    // back to the stored name and the store is left untouched.
    if (name.isEmpty() || name.size() > static_cast<qsizetype>(people::kMaxNameLength)) {
        say(name.isEmpty() ? QStringLiteral("Имя не может быть пустым; оставлено прежнее.")
                           : QStringLiteral("Имя длиннее %1 знаков; оставлено прежнее.").arg(people::kMaxNameLength));
        ui->nameEdit->setText(QString::fromStdString(person->name));
        return;
    }
    QString error;
    // When saving fails, the store keeps the change unsaved and the reason is shown.
    if (!m_store->rename(m_currentId, name, &error))
        say(error);
}

void PeopleWindow::commitNote()
{
    const people::Person *person = m_store->find(m_currentId);
    if (!person)
        return;
    QString note = ui->noteEdit->toPlainText();
    // Unlike a name, a long note is cut to the limit rather than refused; the editor still shows
    // the full text.
    note.truncate(static_cast<qsizetype>(people::kMaxNoteLength));
    if (note.toStdString() == person->note)
        return;
    QString error;
    if (!m_store->setNote(m_currentId, note, &error))
        say(error);
}

void PeopleWindow::commitDate(QDate date)
{
    // Nothing is compared here: the picker's signal already means the user chose a date.
    if (!m_store->find(m_currentId))
        return;
    QString error;
    if (!m_store->setDate(m_currentId, toCivilDate(date), &error))
        say(error);
}

void PeopleWindow::chartCurrent()
{
    // Only the date leaves this window; charting it is left to whoever listens for dateChosen.
    if (const people::Person *person = m_store->find(m_currentId))
        emit dateChosen(toQDate(person->date));
}

std::vector<std::string> PeopleWindow::selectedIds() const
{
    std::vector<std::string> ids;
    // selectedRows counts only rows whose every column is selected. The ids come in selection
    // order, not in list order.
    for (const QModelIndex &index : ui->list->selectionModel()->selectedRows(PeopleModel::NameColumn)) {
        if (const people::Person *person = m_model->person(index))
            ids.push_back(person->id);
    }
    // With no whole row selected, the current person alone is used.
    if (ids.empty() && !m_currentId.empty())
        ids.push_back(m_currentId);
    return ids;
}

void PeopleWindow::removeSelected()
{
    const std::vector<std::string> ids = selectedIds();
    if (ids.empty())
        return;
    // The row after the removed ones becomes current, as in a file manager.
    const int nextRow = ui->list->currentIndex().row();
    // Only the latest removal can be undone.
    m_removed.clear();
    QStringList names;
    QString error;
    for (const std::string &id : ids) {
        if (const people::Person *person = m_store->find(id)) {
            // Copies are taken before any removal, because pointers from find point into the
            // store's list, which remove changes.
            m_removed.push_back(*person);
            names << QString::fromStdString(person->name);
        }
    }
    for (const std::string &id : ids)
        m_store->remove(id, &error);
    if (m_model->rowCount() > 0) {
        const int row = std::min(nextRow, m_model->rowCount() - 1);
        // Not blocked, so moveTo runs and the fields show the new current person.
        ui->list->setCurrentIndex(m_model->index(std::max(row, 0), PeopleModel::NameColumn));
    }
    ui->undoLabel->setText(QStringLiteral("Удалено из картотеки: %1.").arg(names.join(QStringLiteral(", "))));
    ui->undoBar->show();
    // An empty error clears any earlier notice.
    say(error);
}

void PeopleWindow::undoRemove()
{
    if (m_removed.empty())
        return;
    QString error;
    for (const people::Person &person : m_removed)
        m_store->restore(person, &error);
    const std::string first = m_removed.front().id;
    m_removed.clear();
    ui->undoBar->hide();
    // The first restored person becomes current, clearing a filter that hides them.
    selectPerson(first);
    ui->list->setFocus();
    say(error);
}

void PeopleWindow::chooseImport()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, QStringLiteral("Импорт в картотеку"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Картотека Вирданы (*.json);;Все файлы (*)"));
    // A cancelled dialog gives an empty name.
    if (!fileName.isEmpty())
        importFrom(fileName);
}

void PeopleWindow::importFrom(const QString &fileName)
{
    QString report;
    // The return value is not used; whatever the store put into the report is shown.
    m_store->importFile(fileName, &report);
    say(report);
}

bool PeopleWindow::exportTo(const QString &fileName, const std::vector<std::string> &ids)
{
    QString error;
    // Only a "csv" suffix, in any case, chooses CSV: "list.CSV" is CSV, while "list.txt" or a name
    // with no suffix goes out as JSON.
    const bool csv = QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const bool saved = csv ? m_store->exportCsv(fileName, ids, &error) : m_store->exportJson(fileName, ids, &error);
    say(saved ? QString() : error);
    return saved;
}

void PeopleWindow::exportChosen(bool onlySelected)
{
    // An empty id list means everyone to the store, so "selected" with nothing selected must stop
    // here.
    const std::vector<std::string> ids = onlySelected ? selectedIds() : std::vector<std::string>{};
    if (onlySelected && ids.empty())
        return;
    const QString json = QStringLiteral("Картотека Вирданы (*.json)");
    const QString csv = QStringLiteral("Таблица CSV (*.csv)");
    QString filter = json;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт картотеки"),
                                                    QDir(folder).filePath(QStringLiteral("Картотека.json")),
                                                    json + QStringLiteral(";;") + csv, &filter);
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += filter == csv ? QStringLiteral(".csv") : QStringLiteral(".json");
    exportTo(fileName, ids);
}

bool PeopleWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Not consumed: the note is saved and the editor still gets its FocusOut.
    if (event->type() == QEvent::FocusOut && watched == ui->noteEdit)
        commitNote();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == ui->filterEdit) {
        if (isEnter(key)) {
            chartCurrent();
            return true;
        }
        // Focus moves to the list without moving its current row.
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) {
            ui->list->setFocus(Qt::OtherFocusReason);
            return true;
        }
    } else if (watched == ui->list) {
        if (isEnter(key)) {
            chartCurrent();
            return true;
        }
        // Only a plain Delete removes; Shift+Delete and the like pass through.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PeopleWindow::changeEvent(QEvent *event)
{
    // Coming back to the window shows what another copy saved meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
    QWidget::changeEvent(event);
}

void PeopleWindow::closeEvent(QCloseEvent *event)
{
    // Typing is saved on every close, including Escape; the destructor's later commit does nothing
    // unless the fields changed again.
    commitName();
    commitNote();
    QWidget::closeEvent(event);
}
