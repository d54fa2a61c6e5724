// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_window.h"
#include "ui_compare_window.h"

#include "compare/compare_document.h"
#include "compare/comparison_text.h"
#include "date_picker.h"
#include "document_actions.h"
#include "reference/reference_catalogue.h"
#include "string_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

namespace {

using compare::Position;

QString qstring(std::string_view text)
{
    // The length is passed explicitly, so the view needs no terminating null. The cast matches the
    // qsizetype that fromUtf8 takes.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t index(Position position)
{
    // Position keeps its default enumerator values, First 0 and Second 1, so it indexes the
    // two-element side, text and chart arrays directly.
    return static_cast<std::size_t>(position);
}

QTableWidgetItem *itemAt(QTableWidget *table, int row, int column)
{
    // The item is created on first use and handed to the table, which owns it from then on. This
    // lets showComparison write cells in tables that start with no items.
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

// What differs stands out in weight as well as in colour, for those who
// cannot tell the colours apart and on a black-and-white print.
void markItem(QTableWidgetItem *item, bool differs)
{
    // The font is set again only when its boldness actually changes. The default brush clears the
    // highlight from a cell that no longer differs.
    QFont font = item->font();
    if (font.bold() != differs) {
        font.setBold(differs);
        item->setFont(font);
    }
    item->setBackground(differs ? QBrush(QColor(255, 236, 179)) : QBrush());
}

void sizeCells(StringGrid *grid)
{
    // Each cell is a third of the grid, less two pixels. For example, a grid 150 pixels wide gets
    // columns 48 pixels wide.
    grid->setDefaultColWidth(grid->width() / 3 - 2);
    grid->setDefaultRowHeight(grid->height() / 3 - 2);
}

// The totals in the order of their menus, as the reading lists them.
constexpr std::array<chart::TotalIndex, 8> kTotalRows = [] {
    // The array is filled at compile time with each Line entry of the catalogue, in catalogue
    // order. Eight rows match Comparison::totals. A ninth Line entry would write past the array,
    // which constant evaluation rejects.
    std::array<chart::TotalIndex, 8> rows{};
    std::size_t row = 0;
    for (const reference::CatalogueEntry &entry : reference::ReferenceCatalogue) {
        if (entry.meaning.kind == reference::Kind::Line)
            rows[row++] = entry.meaning.line;
    }
    return rows;
}();

QString signedNumber(int value)
{
    // Positive values get an explicit plus sign: 3 gives "+3", -2 gives "-2" and 0 gives "0".
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

} // namespace

CompareWindow::CompareWindow(DateText dateText, reading::TextReader read, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CompareWindow>()), m_dateText(std::move(dateText)),
      m_read(std::move(read))
{
    ui->setupUi(this);
    // Each Side bundles one date's picker, chooser button, name label and square. Both arrays
    // follow Position order.
    m_sides = {Side{ui->firstDate, ui->firstChooser, ui->firstName, ui->firstCounts},
               Side{ui->secondDate, ui->secondChooser, ui->secondName, ui->secondCounts}};
    for (const Position position : {Position::First, Position::Second}) {
        const Side &side = m_sides[index(position)];
        sizeCells(static_cast<StringGrid *>(side.counts));
        // The chooser buttons stay hidden until setPersonChooser gives a chooser. The name labels
        // stay hidden until a person is chosen.
        side.chooser->hide();
        side.name->hide();
        connect(side.picker, &DatePicker::userDateChanged, this, [this, position] { pickedByHand(position); });
        connect(side.chooser, &QPushButton::clicked, this, [this, position] { choosePerson(position); });
    }
    for (std::size_t row = 0; row < kTotalRows.size(); ++row)
        ui->totals->setVerticalHeaderItem(int(row), new QTableWidgetItem(qstring(compare::totalName(kTotalRows[row]))));
    ui->totals->resizeColumnsToContents();
    // The link to the full text stays hidden until setFullTextOpener supplies an opener.
    ui->fullText->hide();
    connect(ui->fullText, &QLabel::linkActivated, this, [this] {
        if (m_openFullText)
            m_openFullText();
    });
    // A label takes Tab first for itself and only then for its link; the
    // link is its only one, so Enter or Space on the label follows it.
    ui->fullText->installEventFilter(this);

    // The callbacks read m_comparison when they are called, not when they are made. So PDF, print
    // and copy always use the comparison on screen.
    m_actions = new DocumentActions(
        this, {ui->savePdfButton, ui->printButton, ui->copyButton},
        {QStringLiteral("Сохранить сравнение в PDF"), QStringLiteral("Напечатать сравнение"),
         QStringLiteral("Печать сравнения"), QStringLiteral("Скопировать всё сравнение как текст"),
         QStringLiteral("Не удалось сохранить сравнение в файл «%1»: %2.")},
        {[this] { return printedDocument(); }, [this] { return QString::fromStdString(compare::plainText(m_comparison)); },
         [this] { return comparisonTitle(m_comparison); }, [this] { return comparisonTitle(m_comparison); }});
    m_actions->setSelectionView(ui->marriage);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // This fills both texts and charts before any single-side recompute runs; recompute relies on
    // the other side's chart already being there.
    setDates(ui->firstDate->date(), QDate(2000, 1, 1));
    ui->firstDate->setFocus();
}

CompareWindow::~CompareWindow() = default;

bool CompareWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter, Return and Space are taken only while an opener exists; otherwise the label handles
    // them as usual. Returning true keeps the label from also handling the key.
    if (watched == ui->fullText && event->type() == QEvent::KeyPress && m_openFullText) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            m_openFullText();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CompareWindow::setDates(QDate first, QDate second)
{
    ui->firstDate->setDate(first);
    ui->secondDate->setDate(second);
    for (const Position position : {Position::First, Position::Second}) {
        // The pickers' dates are read back rather than the arguments, so what is charted is
        // exactly what the pickers show. The name labels are left as they are.
        m_texts[index(position)] = m_dateText(m_sides[index(position)].picker->date());
        m_charts[index(position)] = chart::computeChart(m_texts[index(position)]);
    }
    showComparison();
}

QDate CompareWindow::date(Position position) const
{
    return m_sides[index(position)].picker->date();
}

void CompareWindow::setPersonChooser(PersonChooser chooser)
{
    m_chooser = std::move(chooser);
    // The buttons show exactly when the chooser is non-empty, so clearing the chooser hides them
    // again.
    for (const Side &side : m_sides)
        side.chooser->setVisible(bool(m_chooser));
}

void CompareWindow::setFullTextOpener(std::function<void()> open)
{
    m_openFullText = std::move(open);
    ui->fullText->setVisible(bool(m_openFullText));
}

void CompareWindow::pickedByHand(Position position)
{
    // A date changed by hand is no longer the chosen person's.
    m_sides[index(position)].name->hide();
    recompute(position);
}

void CompareWindow::choosePerson(Position position)
{
    if (!m_chooser)
        return;
    const std::optional<Choice> choice = m_chooser(this);
    // A cancelled choice, or one without a valid date, leaves the side untouched, name label
    // included.
    if (!choice || !choice->date.isValid())
        return;
    const Side &side = m_sides[index(position)];
    side.picker->setDate(choice->date);
    side.name->setText(choice->name);
    // A screen reader hears the picker's own name followed by the person, as "<picker name>:
    // <person>".
    side.name->setAccessibleName(QStringLiteral("%1: %2").arg(side.picker->accessibleName(), choice->name));
    side.name->show();
    recompute(position);
}

void CompareWindow::recompute(Position changed)
{
    // Only the changed date is charted again.
    const std::size_t i = index(changed);
    // The other side keeps the text and chart from its last computation; only the comparison is
    // redone.
    m_texts[i] = m_dateText(m_sides[i].picker->date());
    m_charts[i] = chart::computeChart(m_texts[i]);
    showComparison();
}

void CompareWindow::showComparison()
{
    // The whole comparison is rebuilt from the stored texts and charts, so both squares and all
    // totals are rewritten on every change.
    m_comparison = compare::compareCharts(m_texts[0], m_charts[0], m_texts[1], m_charts[1]);
    const compare::Comparison &c = m_comparison;
    for (std::size_t position = 0; position < 2; ++position) {
        QTableWidget *grid = m_sides[position].counts;
        const chart::Chart &chart = c.charts[position];
        for (int digit = 1; digit <= 9; ++digit) {
            const chart::Cell cell = chart::cellOfDigit(digit);
            QTableWidgetItem *item = itemAt(grid, cell.row, cell.column);
            const auto d = static_cast<std::size_t>(digit - 1);
            // A side without a chart shows empty cells, spoken as "no square", and is never
            // marked.
            if (!chart.ok()) {
                item->setText(QString());
                item->setData(Qt::AccessibleTextRole, QStringLiteral("%1: нет квадрата").arg(digit));
                markItem(item, false);
                continue;
            }
            item->setText(QString::number(chart.counts[d]));
            // When both charts exist, each cell speaks both values. Otherwise it speaks only its
            // own count, since there is nothing to set it against.
            if (c.compared()) {
                item->setData(Qt::AccessibleTextRole,
                              QStringLiteral("%1: %2 и %3").arg(digit).arg(c.counts[d].first).arg(c.counts[d].second));
            } else {
                item->setData(Qt::AccessibleTextRole, QStringLiteral("%1: %2").arg(digit).arg(chart.counts[d]));
            }
            markItem(item, c.compared() && c.counts[d].differs());
        }
    }
    for (std::size_t row = 0; row < kTotalRows.size(); ++row) {
        const auto total = static_cast<std::size_t>(kTotalRows[row]);
        const QString name = qstring(compare::totalName(kTotalRows[row]));
        const std::array<QString, 2> values{
            c.charts[0].ok() ? QString::number(c.charts[0].totals[total]) : QStringLiteral("—"),
            c.charts[1].ok() ? QString::number(c.charts[1].totals[total]) : QStringLiteral("—")};
        // A row is marked in all three columns when the totals differ. The difference is second
        // minus first: 4 and 6 give "+2", and 6 and 4 give "-2".
        const bool differs = c.compared() && c.totals[total].differs();
        const QString spoken = QStringLiteral("%1: %2 и %3").arg(name, values[0], values[1]);
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem *item = itemAt(ui->totals, int(row), column);
            if (column < 2) {
                item->setText(values[std::size_t(column)]);
                item->setData(Qt::AccessibleTextRole, spoken);
            } else {
                // The difference column stays empty unless both dates have charts. The value
                // columns show an em dash for a side without a chart.
                const QString difference = c.compared() ? signedNumber(c.totals[total].difference()) : QString();
                item->setText(difference);
                item->setData(Qt::AccessibleTextRole, QStringLiteral("%1, разница: %2").arg(name, difference));
            }
            markItem(item, differs);
        }
    }
    if (c.compared()) {
        ui->message->hide();
    } else {
        QStringList lines;
        // Failures come in the order compareCharts records them, the first date before the second.
        // Each failure becomes one line of the message.
        for (const compare::Failure &failure : c.failures) {
            lines << QStringLiteral("%1: %2 %3")
                         .arg(failure.position == Position::First ? QStringLiteral("Первая дата") : QStringLiteral("Вторая дата"),
                              QString::fromStdString(failure.message), QString::fromStdString(failure.explanation));
        }
        ui->message->setText(lines.join(u'\n'));
        ui->message->setAccessibleName(ui->message->text());
        ui->message->show();
        // The alert event has screen readers announce the failure text as soon as it appears.
        QAccessibleEvent alert(ui->message, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    // The paragraphs on marriage are read and laid out once the keys typed
    // so far are handled: typing a date field by field passes dates that
    // no one wants to read about.
    if (!m_marriagePending) {
        m_marriagePending = true;
        QTimer::singleShot(0, this, &CompareWindow::showMarriage);
    }
}

void CompareWindow::showMarriage()
{
    m_marriagePending = false;
    ui->marriage->setHtml(marriageHtml(m_comparison, m_read));
}

const QTextDocument *CompareWindow::printedDocument() const
{
    // The document is rebuilt on every call from the current comparison; m_printed is mutable so
    // this const method can refill it. The pointer stays valid while the window lives, but each
    // call replaces its contents.
    m_printed.setHtml(comparisonHtml(m_comparison, m_read));
    return &m_printed;
}

bool CompareWindow::savePdf(const QString &path, QString *error) const
{
    return m_actions->savePdf(path, error);
}

QString CompareWindow::suggestedPdfPath() const
{
    return m_actions->suggestedPdfPath();
}
