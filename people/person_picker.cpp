// SPDX-License-Identifier: GPL-3.0-or-later
#include "person_picker.h"

#include "people/people_model.h"
#include "people/people_store.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The model, filter and list are children of the dialog and are deleted with it; the store is only
// used.
PersonPicker::PersonPicker(PeopleStore *store, QWidget *parent)
    : QDialog(parent), m_model(new PeopleModel(store, this)), m_filter(new QLineEdit(this)),
      m_list(new QTreeView(this))
{
    setWindowTitle(QStringLiteral("Выбор из картотеки"));
    m_filter->setPlaceholderText(QStringLiteral("Поиск по имени или дате"));
    m_filter->setAccessibleName(QStringLiteral("Поиск"));
    m_filter->setClearButtonEnabled(true);
    showPeopleIn(m_list, m_model);
    m_list->setAccessibleName(QStringLiteral("Люди"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // With editing off, a double-click accepts the dialog instead of opening an editor.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *take = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    // As the default button, Enter typed in the filter accepts the dialog.
    take->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    // A reset leaves no current index, so the first row is taken again; Enter then always has a
    // person while any row is shown.
    const auto firstCurrent = [this] {
        if (!m_list->currentIndex().isValid() && m_model->rowCount() > 0)
            m_list->setCurrentIndex(m_model->index(0, 0));
    };
    connect(m_filter, &QLineEdit::textChanged, this, [this, firstCurrent](const QString &text) {
        m_model->setFilter(text);
        firstCurrent();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, firstCurrent);
    m_filter->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    // Checked once when the dialog is built; the hint is not removed if people appear later.
    if (store->people().empty()) {
        auto *empty = new QLabel(QStringLiteral("В картотеке пока никого нет: дату запоминают в главном окне,"
                                                " «Прога» → «Запомнить…»."),
                                 this);
        empty->setWordWrap(true);
        layout->addWidget(empty);
    }
    layout->addWidget(buttons);
    firstCurrent();
    m_filter->setFocus();
    resize(420, 420);
}

std::optional<people::Person> PersonPicker::chosen() const
{
    // No valid current row, such as when the filter matches nobody, gives nothing even after the
    // dialog was accepted.
    if (const people::Person *person = m_model->person(m_list->currentIndex()))
        return *person;
    return std::nullopt;
}

std::optional<people::Person> PersonPicker::pick(PeopleStore *store, QWidget *parent)
{
    // The file is read first, so the model is built from what was last saved.
    store->load();
    PersonPicker picker(store, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosen();
}

bool PersonPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows move in the list while the filter keeps the keyboard.
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            // The key is handed to the list, and true stops the line edit from acting on it too.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
