// Whole programs, each started as a user would start it:
//  - virdana-chart --format json over 1900..2099, beside cat of its own
//    saved output;
//  - the program's start-up until its main window is first painted, and its
//    peak memory, beside a bare Qt Widgets window program built the same way.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Finished {
    bool ok = false;
    long peakKiB = 0;
};

// Runs a program with its output to a file (or /dev/null) and waits for it.
Finished runProgram(const std::vector<std::string> &argv, const char *output, const std::vector<std::string> &extraEnv = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char **e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    std::vector<char *> env;
    for (std::string &e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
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

// Started with a probe that ends the program right after its first paint.
void startUp(benchmark::State &state, const char *program)
{
    const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                          std::string("LD_PRELOAD=") + VIRDANA_FIRST_PAINT_PROBE};
    long peak = 0;
    for (auto _ : state) {
        const Finished run = runProgram({program}, "/dev/null", env);
        if (!run.ok)
            state.SkipWithError("the program did not start and end cleanly");
        peak = std::max(peak, run.peakKiB);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void BM_StartUpVirdana(benchmark::State &state) { startUp(state, VIRDANA_PROGRAM); }
BENCHMARK(BM_StartUpVirdana)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpBareWindow(benchmark::State &state) { startUp(state, VIRDANA_BARE_WINDOW); }
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
