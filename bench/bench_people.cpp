// SPDX-License-Identifier: GPL-3.0-or-later
// The card index over 10,000 people (bench/people_sample.h), each piece of
// work timed in one loop against a bare Qt list doing the same, offscreen:
//  - opening the index window until its list is painted;
//  - one letter typed into its filter until the list is painted again.
// The end point is the same on both sides: the list's viewport painted. An
// item view lays out its rows when it paints and fetches the data of the
// rows it shows, so by then the list is on screen as the user sees it.
#include "in_turn.h"
#include "people/people_launcher.h"
#include "people/people_model.h"
#include "people/people_window.h"
#include "people_sample.h"
#include "tests/support/typing.h"
#include "tform1.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using bench::Clock;

// Which widgets were painted since it was last cleared, whichever window
// they are in and however soon after being shown.
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    void clear() { m_painted.clear(); }

    // Handles events until the widget has been painted; false when that
    // does not come within a few seconds.
    bool waitFor(const QWidget *widget)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        while (!m_painted.contains(widget)) {
            if (Clock::now() > deadline)
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Events are handled one at a time: the paint is over by the time
        // waitFor() looks.
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<const QObject *> m_painted;
};

// The people's file, written once for the whole run.
class SampleFile {
public:
    SampleFile() { m_ok = m_dir.isValid() && bench::writeSamplePeople(path().toStdString()); }
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.filePath(QStringLiteral("people.json")); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// The lines a bare list shows for the people: name and date, as the index
// shows them in two columns.
QStringList bareLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const people::ReadResult read =
        people::readPeople(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(read.people.size()));
    for (const people::Person &person : read.people)
        lines << QString::fromStdString(person.name) + QLatin1Char(' ') + shownDate(person.date);
    return lines;
}

QWidget *listOf(PeopleWindow *window)
{
    return window->findChild<QTreeView *>(QStringLiteral("list"))->viewport();
}

// The size the index window opens at, for the bare list to show as many rows.
QSize indexWindowSize(TForm1 &form, const QString &path, PaintWatch &watch)
{
    PeopleLauncher launcher(&form, path);
    launcher.openIndex();
    watch.waitFor(listOf(launcher.window()));
    return launcher.window()->size();
}

// Opening the index as Ctrl+K opens it: the launcher, made at start-up with
// its store unread, makes the window, which reads the file, sorts the
// people, fills its model and is shown. Against it: the same file's bytes
// read and parsed by the same reader, a line of name and date made for each
// person, and a bare QListView over a QStringListModel of those lines shown
// at the same size (rows of one height, as the index's tree view has them).
// The time reported is the index's; "ratio" is it over the bare list's.
void BM_OpenIndexAgainstBareList(benchmark::State &state)
{
    const SampleFile file;
    TForm1 form;
    PaintWatch watch;
    if (!file.ok()) {
        state.SkipWithError("the people's file was not written");
        return;
    }
    const QSize size = indexWindowSize(form, file.path(), watch);
    int indexRows = 0, bareRows = 0;
    bool painted = true;
    const auto times = bench::inTurn(
        state,
        [&](bool) {
            auto launcher = std::make_unique<PeopleLauncher>(&form, file.path());
            watch.clear();
            const Clock::time_point start = Clock::now();
            launcher->openIndex();
            painted = watch.waitFor(listOf(launcher->window())) && painted;
            const Clock::duration took = Clock::now() - start;
            indexRows = launcher->window()->model()->rowCount();
            return took;
        },
        [&](bool) {
            std::unique_ptr<QStringListModel> model;
            std::unique_ptr<QListView> view;
            watch.clear();
            const Clock::time_point start = Clock::now();
            model = std::make_unique<QStringListModel>(bareLines(file.path()));
            view = std::make_unique<QListView>();
            view->setUniformItemSizes(true);
            view->setModel(model.get());
            view->resize(size);
            view->show();
            painted = watch.waitFor(view->viewport()) && painted;
            const Clock::duration took = Clock::now() - start;
            bareRows = model->rowCount();
            return took;
        });
    if (!painted || indexRows != bench::kSamplePeople || bareRows != bench::kSamplePeople)
        state.SkipWithError("a list did not come up with every person");
    state.counters["ratio"] = bench::ratioOf(times);
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(times[1]).count() / state.iterations();
}
BENCHMARK(BM_OpenIndexAgainstBareList)->UseManualTime()->Unit(benchmark::kMillisecond);

// A bare window for typing into: a QLineEdit over a QListView, the line
// edit's text a fixed-string, case-blind filter of a QSortFilterProxyModel
// over the lines.
class BareFilteredList {
public:
    explicit BareFilteredList(const QStringList &lines) : m_lines(lines)
    {
        m_proxy.setSourceModel(&m_lines);
        m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_view->setUniformItemSizes(true);
        m_view->setModel(&m_proxy);
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_view);
        QObject::connect(m_edit, &QLineEdit::textChanged, &m_proxy, &QSortFilterProxyModel::setFilterFixedString);
    }

    QWidget *window() { return &m_window; }
    QLineEdit *edit() const { return m_edit; }
    QWidget *list() const { return m_view->viewport(); }
    int rows() const { return m_proxy.rowCount(); }

private:
    QStringListModel m_lines;
    QSortFilterProxyModel m_proxy;
    QWidget m_window;
    QLineEdit *m_edit = new QLineEdit(&m_window);
    QListView *m_view = new QListView(&m_window);
};

// One letter typed into the open index's filter over all 10,000 people,
// until the narrowed list is painted, against the same letter typed into
// the bare window's line edit; between rounds, outside the time measured,
// each filter is cleared and its full list painted again. The letters are
// "а" and "о" in turn, and both sides must show as many people for each.
// The time reported is the index's; "ratio" is it over the bare window's.
void BM_FilterKeyAgainstBareList(benchmark::State &state)
{
    const SampleFile file;
    TForm1 form;
    PaintWatch watch;
    if (!file.ok()) {
        state.SkipWithError("the people's file was not written");
        return;
    }
    PeopleLauncher launcher(&form, file.path());
    launcher.openIndex();
    PeopleWindow *index = launcher.window();
    auto *filter = index->findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    QWidget *indexList = listOf(index);
    BareFilteredList bare(bareLines(file.path()));
    bare.window()->resize(index->size());
    bare.window()->show();
    bool painted = watch.waitFor(indexList) && watch.waitFor(bare.list());
    // How many people each side showed for each letter.
    std::array<int, 2> indexShown{-1, -1}, bareShown{-1, -1};
    const auto typed = [&](QLineEdit *edit, QWidget *list, bool up) {
        watch.clear();
        const Clock::time_point start = Clock::now();
        typeText(edit, up ? QStringLiteral("а") : QStringLiteral("о"));
        painted = watch.waitFor(list) && painted;
        return Clock::now() - start;
    };
    const auto cleared = [&](QLineEdit *edit, QWidget *list) {
        watch.clear();
        edit->clear();
        painted = watch.waitFor(list) && painted;
    };
    const auto times = bench::inTurn(
        state,
        [&](bool up) {
            const Clock::duration took = typed(filter, indexList, up);
            indexShown[up] = index->model()->rowCount();
            cleared(filter, indexList);
            return took;
        },
        [&](bool up) {
            const Clock::duration took = typed(bare.edit(), bare.list(), up);
            bareShown[up] = bare.rows();
            cleared(bare.edit(), bare.list());
            return took;
        });
    const bool narrowed = indexShown[1] > 0 && indexShown[1] < bench::kSamplePeople;
    if (!painted || indexShown != bareShown || !narrowed)
        state.SkipWithError("the two lists did not show the same people");
    state.counters["ratio"] = bench::ratioOf(times);
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(times[1]).count() / state.iterations();
}
BENCHMARK(BM_FilterKeyAgainstBareList)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
