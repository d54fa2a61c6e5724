// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"
#include "ui_tform1.h"

#include "access_keys.h"
#include "chart_accessibility.h"
#include "date_message.h"
#include "desktop_placement.h"
#include "program_globals.h"
#include "program_location.h"
#include "program_paths.h"
#include "string_grid.h"
#include "window_border.h"

#include "reference/chart_readings.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTableWidget>

namespace {

void setCell(QTableWidget *grid, chart::Cell cell, const QString &text)
{
    if (QTableWidgetItem *item = grid->item(cell.row, cell.column))
        item->setText(text);
    else
        grid->setItem(cell.row, cell.column, new QTableWidgetItem(text));
}

void sizeCells(StringGrid *grid)
{
    grid->setDefaultColWidth(grid->width() / 3 - 2);
    grid->setDefaultRowHeight(grid->height() / 3 - 2);
}

// Labels size themselves to their text, as the layout's captions were sized.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()),
      m_dateText([this](QDate date) { return m_dateFormat.format(date); })
{
    ui->setupUi(this);
    for (int i = 0; i < static_cast<int>(m_startTexts.size()); ++i) {
        if (QLabel *output = label(static_cast<chart::Output>(i)))
            m_startTexts[static_cast<std::size_t>(i)] = output->text();
    }
    for (QLabel *caption : ui->centralWidget->findChildren<QLabel *>())
        caption->adjustSize();
    // The layout's size, only wider where a larger system font makes the
    // menu bar's titles wider than the layout: none goes out of sight.
    m_layoutSize = sizeHint().expandedTo(QSize(ui->MainMenu1->sizeHint().width(), 0));
    platform::setSingleFixedBorder(this, m_layoutSize);

    m_message = new DateMessage(ui->centralWidget);
    m_explainKey = new QAction(this);
    m_explainKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_explainKey->setEnabled(false);
    addAction(m_explainKey);
    connect(m_explainKey, &QAction::triggered, this, &TForm1::noChartTextRequested);
    connect(m_message, &DateMessage::explanationRequested, this, &TForm1::noChartTextRequested);
    connect(ui->readingAction, &QAction::triggered, this, &TForm1::readingRequested);
    connect(ui->keepPersonAction, &QAction::triggered, this, &TForm1::keepPersonRequested);
    connect(ui->peopleAction, &QAction::triggered, this, &TForm1::peopleRequested);
    connect(ui->compareAction, &QAction::triggered, this, &TForm1::compareRequested);
    ui->Label1->installEventFilter(this);

    connect(ui->Date, &DatePicker::userDateChanged, this, &TForm1::DateChange);
    connect(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui->N65, &QAction::triggered, this, &TForm1::N65Click);

    FormCreate();
    new ChartAccessibility(this, *ui); // owned by the form
    ui->Date->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::setDateTextSource(DateTextSource source)
{
    m_dateText = std::move(source);
}

void TForm1::setAboutBox(QWidget *aboutBox)
{
    m_aboutBox = aboutBox;
}

void TForm1::setAboutBoxMaker(std::function<std::unique_ptr<QWidget>()> make)
{
    m_makeAboutBox = std::move(make);
}

ResultWidgets TForm1::resultWidgets() const
{
    ResultWidgets results;
    results.counts = ui->matr;
    // The captions beside the totals, in chart::kTotals order.
    QLabel *const captions[] = {ui->Label15, ui->Label16, ui->Label17, ui->Label12,
                                ui->Label13, ui->Label14, ui->Label19, ui->Label18};
    for (std::size_t total = 0; total < results.totals.size(); ++total)
        results.totals[total] = {label(chart::kTotals[total].label), captions[total]};
    return results;
}

QMenu *TForm1::menu(const char *name) const
{
    return ui->MainMenu1->findChild<QMenu *>(QLatin1String(name));
}

void TForm1::FormCreate()
{
    VersionText = QStringLiteral("1.1");
    ProgramDir = programDirectory(platform::executablePath(), platform::pathSeparators());
    sizeCells(ui->StringGrid1);
    sizeCells(ui->matr);
    for (int digit = 1; digit <= 9; ++digit)
        setCell(ui->StringGrid1, chart::cellOfDigit(digit), QString::number(digit));
}

void TForm1::DateChange()
{
    const chart::Chart chart = chart::computeChart(m_dateText(ui->Date->date()));
    const std::vector<chart::DisplayUpdate> updates = chart::displayUpdates(chart);
    for (const chart::DisplayUpdate &update : updates)
        write(update);
    if (!chart.ok()) {
        // Whatever this date did not reach goes back to its start-up text, so
        // that no part of an earlier date's chart is shown as this one's.
        restoreStartTexts(updates);
    }
    m_hasCharted = true;
    showMessage(chart);
    emit charted(chart);
}

// A date with no chart is said so in the window, not in a modal box: the
// box took the keys that followed, so the user typing a date field by
// field lost the rest of it at the first date on the way that has none.
void TForm1::showMessage(const chart::Chart &chart)
{
    m_explainKey->setEnabled(!chart.ok());
    if (chart.ok()) {
        if (m_message->isVisible()) {
            m_message->clear();
            platform::setSingleFixedBorder(this, m_layoutSize);
        }
        return;
    }
    m_message->showFailure(QString::fromStdString(reference::failureMessage(chart)),
                           QString::fromStdString(reference::failureExplanation(chart)));
    const int margin = ui->StringGrid1->x();
    const int width = m_layoutSize.width() - 2 * margin;
    const int top = ui->centralWidget->height() - (size().height() - m_layoutSize.height());
    // A little room below the last line: fonts whose lines are measured a
    // pixel taller than laid out would otherwise lose their descenders.
    const int height = m_message->heightForWidth(width) + m_message->fontMetrics().descent();
    m_message->setGeometry(margin, top, width, height);
    platform::setSingleFixedBorder(this, m_layoutSize + QSize(0, height + margin));
}

std::string TForm1::currentDateText() const
{
    return m_dateText(ui->Date->date());
}

QDate TForm1::currentDate() const
{
    return ui->Date->date();
}

void TForm1::showWhoseDate(const QString &names)
{
    if (m_title.isNull())
        m_title = windowTitle();
    setWindowTitle(names.isEmpty() ? m_title : m_title + QStringLiteral(" — ") + names);
}

void TForm1::pickDate(QDate date)
{
    ui->Date->setDate(date);
    DateChange();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Label1 && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit readingRequested();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::N2Click()
{
    close();
}

void TForm1::N65Click()
{
    // Built the first time it is chosen: it is seldom wanted, and not at
    // start-up. Shown without blocking the main window; when it is open
    // already it is left where it is in the stacking order.
    if (!m_aboutBox && m_makeAboutBox) {
        m_madeAboutBox = m_makeAboutBox();
        m_aboutBox = m_madeAboutBox.get();
    }
    if (m_aboutBox && !m_aboutBox->isVisible())
        m_aboutBox->show();
}

QLabel *TForm1::label(chart::Output output) const
{
    using chart::Output;
    switch (output) {
    case Output::Label1: return ui->Label1;
    case Output::Label2: return ui->Label2;
    case Output::Matr: return nullptr;
    case Output::Label4: return ui->Label4;
    case Output::Label5: return ui->Label5;
    case Output::Label6: return ui->Label6;
    case Output::Label7: return ui->Label7;
    case Output::Label8: return ui->Label8;
    case Output::Label9: return ui->Label9;
    case Output::Label10: return ui->Label10;
    case Output::Label11: return ui->Label11;
    }
    return nullptr;
}

void TForm1::write(const chart::DisplayUpdate &update)
{
    const QString text = QString::fromStdString(update.text);
    if (update.output == chart::Output::Matr)
        setCell(ui->matr, update.cell, text);
    else
        setCaption(label(update.output), text);
}

void TForm1::restoreStartTexts(const std::vector<chart::DisplayUpdate> &written)
{
    std::array<bool, 11> wasWritten{};
    for (const chart::DisplayUpdate &update : written)
        wasWritten[static_cast<std::size_t>(update.output)] = true;
    for (std::size_t i = 0; i < m_startTexts.size(); ++i) {
        const auto output = static_cast<chart::Output>(i);
        if (wasWritten[i])
            continue;
        if (output == chart::Output::Matr)
            ui->matr->clearContents();
        else
            setCaption(label(output), m_startTexts[i]);
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        assignAccessKeys(ui->MainMenu1);
        centreOnVirtualDesktop(this);
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, the About box with it.
    if (event->isAccepted() && m_aboutBox)
        m_aboutBox->hide();
}

bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The user's regional settings changed: the next date change uses the
    // new short date format.
    if (UserDateFormat::isSettingsChange(eventType, message))
        m_dateFormat.reload();
    if (platform::singleFixedBorderEvent(eventType, message, result))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    // Only the strip under the menu bar follows the window's width.
    ui->CoolBar1->resize(ui->centralWidget->width(), ui->CoolBar1->height());
    QMainWindow::resizeEvent(event);
}
