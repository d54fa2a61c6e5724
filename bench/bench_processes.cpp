// SPDX-License-Identifier: GPL-3.0-or-later
//
// Whole programs, each started as a user would start it:
//  - virdana-chart --format json over 1900..2099, beside cat of its own
//    saved output, each alone and the two in turn in one loop;
//  - the program on an X server (the xcb platform, as on a Linux desktop)
//    until its main window is first painted, and its peak memory by then,
//    beside a bare Qt window with a menu bar, the two started in turn in one
//    loop. Both are watched from outside: the benchmark sees the window
//    mapped and then its first pixels on the server, and ends the program.
//    Run it on an X server of its own: tests/x11/run_under_x.sh. The same
//    again with 10,000 people kept: the card index is not read at start-up,
//    so the file must cost it nothing.
#include "people_sample.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Finished {
    bool ok = false;
    long peakKiB = 0;
    std::chrono::microseconds cpu{}; // user and system time
};

char **environmentWith(const std::vector<std::string> &extra, std::vector<std::string> &storage,
                       std::vector<char *> &pointers)
{
    storage = extra;
    for (char **e = environ; *e; ++e)
        storage.emplace_back(*e);
    pointers.clear();
    for (std::string &e : storage)
        pointers.push_back(e.data());
    pointers.push_back(nullptr);
    return pointers.data();
}

// Starts a program with its output to a file (or /dev/null); 0 if it failed.
pid_t startProgram(const std::vector<std::string> &argv, const char *output, const std::vector<std::string> &extraEnv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStorage;
    std::vector<char *> env;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(),
                                    environmentWith(extraEnv, envStorage, env));
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

Finished waitFor(pid_t pid, bool killed = false)
{
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    const bool ok = killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                           : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto micros = [](timeval t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return {ok, usage.ru_maxrss, micros(usage.ru_utime) + micros(usage.ru_stime)};
}

// Runs a program with its output to a file (or /dev/null) and waits for it.
Finished runProgram(const std::vector<std::string> &argv, const char *output)
{
    const pid_t pid = startProgram(argv, output, {});
    return pid ? waitFor(pid) : Finished{};
}

const std::string kRangeOutput = std::string(VIRDANA_BENCH_DIR) + "/range.jsonl";

std::vector<std::string> chartToolRange()
{
    return {VIRDANA_CHART_TOOL, "--format", "json", "01.01.1900..31.12.2099"};
}

void BM_ChartToolJsonRange(benchmark::State &state)
{
    for (auto _ : state) {
        if (!runProgram(chartToolRange(), "/dev/null").ok)
            state.SkipWithError("virdana-chart failed");
    }
}
BENCHMARK(BM_ChartToolJsonRange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatSavedOutput(benchmark::State &state)
{
    if (!runProgram(chartToolRange(), kRangeOutput.c_str()).ok)
        state.SkipWithError("virdana-chart failed");
    for (auto _ : state) {
        if (!runProgram({"/bin/cat", kRangeOutput}, "/dev/null").ok)
            state.SkipWithError("cat failed");
    }
}
BENCHMARK(BM_CatSavedOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

using Clock = std::chrono::steady_clock;

// The two above in turn, each going first in every other round, so that the
// ratio holds however busy the machine is: the time is virdana-chart's,
// "ratio" its time over cat's.
void BM_ChartToolAgainstCat(benchmark::State &state)
{
    if (!runProgram(chartToolRange(), kRangeOutput.c_str()).ok) {
        state.SkipWithError("virdana-chart failed");
        return;
    }
    const std::vector<std::string> tool = chartToolRange();
    const std::vector<std::string> cat = {"/bin/cat", kRangeOutput};
    const auto timed = [](const std::vector<std::string> &argv, Clock::duration &took) {
        const Clock::time_point start = Clock::now();
        const bool ok = runProgram(argv, "/dev/null").ok;
        took = Clock::now() - start;
        return ok;
    };
    Clock::duration toolTime{}, catTime{};
    bool toolFirst = true;
    for (auto _ : state) {
        Clock::duration toolTook{}, catTook{};
        const bool ok = toolFirst ? timed(tool, toolTook) && timed(cat, catTook)
                                  : timed(cat, catTook) && timed(tool, toolTook);
        toolFirst = !toolFirst;
        if (!ok) {
            state.SkipWithError("virdana-chart or cat failed");
            return;
        }
        toolTime += toolTook;
        catTime += catTook;
        state.SetIterationTime(std::chrono::duration<double>(toolTook).count());
    }
    state.counters["cat_ms"] =
        std::chrono::duration<double, std::milli>(catTime).count() / static_cast<double>(state.iterations());
    state.counters["ratio"] = static_cast<double>(toolTime.count()) / static_cast<double>(catTime.count());
}
BENCHMARK(BM_ChartToolAgainstCat)->UseManualTime()->Unit(benchmark::kMillisecond);

template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

// The X server the programs show their windows on, watched for new windows.
class XServer {
public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~XServer() { xcb_disconnect(m_connection); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool ok() const { return m_ok; }

    // The next top-level window mapped, when it comes within the time.
    std::optional<xcb_window_t> nextMappedWindow(Clock::time_point deadline)
    {
        while (true) {
            XReply<xcb_generic_event_t> event(xcb_poll_for_event(m_connection), &std::free);
            if (!event) {
                // Sleep until the server has something to say: the programs
                // measured need the processors more than the watcher does.
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0 || xcb_connection_has_error(m_connection))
                    return std::nullopt;
                pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&server, 1, static_cast<int>(left.count()));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (!map->override_redirect)
                    return map->window;
            }
        }
    }

    // Whether the middle of the window shows anything yet: a window is
    // black until its program first paints it (Xvfb -br, no compositor).
    bool painted(xcb_window_t window)
    {
        const XReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        if (!geometry)
            return false;
        const XReply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              static_cast<int16_t>(geometry->width / 2),
                                              static_cast<int16_t>(geometry->height / 2), 1, 1, 0x00ffffff),
                                nullptr),
            &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return false;
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
        return (pixel & 0x00ffffff) != 0;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

struct StartUp {
    bool ok = false;
    Clock::duration toMap{};
    Clock::duration toFirstPaint{};
    long peakKiB = 0;
    std::chrono::microseconds cpu{};
};

// Starts a program on the X server, times it until its window is first
// painted, and ends it there: what comes after is not start-up.
StartUp startUp(XServer &x, const char *program, const std::string &dataHome)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = startProgram({program}, "/dev/null", {"QT_QPA_PLATFORM=xcb", "XDG_DATA_HOME=" + dataHome});
    if (!pid)
        return {};
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    StartUp result;
    if (const std::optional<xcb_window_t> window = x.nextMappedWindow(deadline)) {
        result.toMap = Clock::now() - start;
        while (Clock::now() < deadline) {
            if (x.painted(*window)) {
                result.toFirstPaint = Clock::now() - start;
                result.ok = true;
                break;
            }
            usleep(250);
        }
    }
    kill(pid, SIGKILL);
    const Finished finished = waitFor(pid, true);
    result.ok = result.ok && finished.ok;
    result.peakKiB = finished.peakKiB;
    result.cpu = finished.cpu;
    return result;
}

// Вирдана and the bare window in turn, each going first in every other
// round, so that the machine's drift falls on both alike. The time is
// Вирдана's; "ratio" is its time over the bare window's, "memory_ratio" its
// peak memory over the bare window's, "cpu_ratio" its processor time (user
// and system, until it is ended) over the bare window's: on a machine busy
// with other work the clock measures mostly the wait for a processor, the
// processor time far less so.
// VIRDANA_BENCH_PROGRAM, when set, names another build of the program to
// start instead, to compare two builds under the same load.
// Both programs find their data folder (XDG_DATA_HOME) in dataHome, so that
// what the user keeps in theirs plays no part.
void startUpAgainstBareWindow(benchmark::State &state, const std::string &dataHome)
{
    const char *other = std::getenv("VIRDANA_BENCH_PROGRAM");
    const char *program = other && *other ? other : VIRDANA_PROGRAM;
    XServer x;
    if (!x.ok()) {
        const char *display = std::getenv("DISPLAY");
        state.SkipWithError(("no X server at DISPLAY=" + std::string(display ? display : "")
                             + ": run it under tests/x11/run_under_x.sh").c_str());
        return;
    }
    Clock::duration virdanaTime{}, bareTime{}, virdanaMap{}, bareMap{};
    long virdanaPeak = 0, barePeak = 0;
    std::chrono::microseconds virdanaCpu{}, bareCpu{};
    bool virdanaFirst = true;
    for (auto _ : state) {
        StartUp virdana, bare;
        if (virdanaFirst) {
            virdana = startUp(x, program, dataHome);
            bare = startUp(x, VIRDANA_BARE_WINDOW, dataHome);
        } else {
            bare = startUp(x, VIRDANA_BARE_WINDOW, dataHome);
            virdana = startUp(x, program, dataHome);
        }
        virdanaFirst = !virdanaFirst;
        if (!virdana.ok || !bare.ok) {
            state.SkipWithError("a window did not come up and get painted");
            return;
        }
        virdanaTime += virdana.toFirstPaint;
        bareTime += bare.toFirstPaint;
        virdanaMap += virdana.toMap;
        bareMap += bare.toMap;
        virdanaPeak = std::max(virdanaPeak, virdana.peakKiB);
        barePeak = std::max(barePeak, bare.peakKiB);
        virdanaCpu += virdana.cpu;
        bareCpu += bare.cpu;
        state.SetIterationTime(std::chrono::duration<double>(virdana.toFirstPaint).count());
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / rounds;
    state.counters["ratio"] = static_cast<double>(virdanaTime.count()) / static_cast<double>(bareTime.count());
    // The same to the window's map, before anything is drawn in it.
    state.counters["map_ratio"] = static_cast<double>(virdanaMap.count()) / static_cast<double>(bareMap.count());
    state.counters["peak_KiB"] = static_cast<double>(virdanaPeak);
    state.counters["bare_peak_KiB"] = static_cast<double>(barePeak);
    state.counters["memory_ratio"] = static_cast<double>(virdanaPeak) / static_cast<double>(barePeak);
    state.counters["cpu_ms"] = static_cast<double>(virdanaCpu.count()) / 1000.0 / rounds;
    state.counters["bare_cpu_ms"] = static_cast<double>(bareCpu.count()) / 1000.0 / rounds;
    state.counters["cpu_ratio"] = static_cast<double>(virdanaCpu.count()) / static_cast<double>(bareCpu.count());
}

// A data folder with nothing in it: no card index kept.
void BM_StartUpAgainstBareWindow(benchmark::State &state)
{
    const std::string dataHome = std::string(VIRDANA_BENCH_DIR) + "/startup-empty";
    std::error_code error;
    std::filesystem::remove_all(dataHome, error);
    std::filesystem::create_directories(dataHome, error);
    startUpAgainstBareWindow(state, dataHome);
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with a card index of 10,000 people in the program's data folder,
// virdana/people.json. Its ratio is to be read beside the one above.
void BM_StartUpWithPeopleAgainstBareWindow(benchmark::State &state)
{
    const std::string dataHome = std::string(VIRDANA_BENCH_DIR) + "/startup-people";
    if (!bench::writeSamplePeople(dataHome + "/virdana/people.json")) {
        state.SkipWithError("the people's file was not written");
        return;
    }
    startUpAgainstBareWindow(state, dataHome);
}
BENCHMARK(BM_StartUpWithPeopleAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
