// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation per date, over every date text from 1900 to 2099.
#include "chart/chart.h"
#include "chart/date_text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> dateTexts()
{
    std::vector<std::string> texts;
    for (int year = 1900; year <= 2099; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Days stop at 28 so every month of every year is valid without knowing month lengths:
            // 200 years × 12 × 28 = 67,200 texts.
            for (int day = 1; day <= 28; ++day)
                texts.push_back(chart::DatePattern::dayMonthYear().format({year, month, day}));
        }
    }
    return texts;
}

void BM_ComputeChart(benchmark::State &state)
{
    const std::vector<std::string> texts = dateTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the computed chart from being discarded as unused.
        benchmark::DoNotOptimize(chart::computeChart(texts[i]));
        // The index wraps to 0 after the last text, so runs longer than 67,200 iterations cycle
        // through the dates again.
        if (++i == texts.size())
            i = 0;
    }
    // One chart per iteration, so the reported rate is charts per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ComputeChart);

void BM_ComputeChartAndTexts(benchmark::State &state)
{
    const std::vector<std::string> texts = dateTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        // Same loop with the display texts added, so the gap to BM_ComputeChart is the cost of
        // those texts.
        benchmark::DoNotOptimize(chart::displayUpdates(chart::computeChart(texts[i])));
        if (++i == texts.size())
            i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ComputeChartAndTexts);

} // namespace

BENCHMARK_MAIN();
