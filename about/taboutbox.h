// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The About box: the program's name, its version and the credits. Created
// hidden at start-up, shown without blocking the main window, and only
// hidden again when closed.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void OKButtonClick();

    std::unique_ptr<Ui::TAboutBox> ui;
    bool m_placed = false;
};
