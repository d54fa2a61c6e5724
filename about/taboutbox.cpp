// SPDX-License-Identifier: GPL-3.0-or-later
#include "taboutbox.h"
#include "ui_taboutbox.h"

#include "desktop_placement.h"
#include "program_globals.h"

#include <QKeyEvent>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // Hiding the box never decides whether the program goes on.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    ui->Version->setText(ui->Version->text() + VersionText);
}

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Centred on the whole virtual desktop the first time; afterwards it
    // comes back where it was.
    if (!m_placed) {
        m_placed = true;
        centreOnVirtualDesktop(this);
    }
    QDialog::showEvent(event);
    ui->OKButton->setFocus();
    // Shown, the box takes the keyboard, whether or not a window manager
    // would hand it over.
    activateWindow();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No button answers Esc.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
