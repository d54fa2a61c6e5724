// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a date text: the calculation must end in a chart or in the
// conversion error, and its display updates must agree with it.
#include "chart/chart.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const chart::Chart chart = chart::computeChart(text);
    const auto updates = chart::displayUpdates(chart);
    if (chart.ok()) {
        if (updates.size() != 1 + 4 + 9 + 8)
            std::abort();
        int sum = 0;
        for (int count : chart.counts)
            sum += count;
        if (chart.totals[chart::Column1] + chart.totals[chart::Column2] + chart.totals[chart::Column3] != sum)
            std::abort();
    } else if (chart.errorMessage().empty() || updates.empty()) {
        std::abort();
    }
    return 0;
}
