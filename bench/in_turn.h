// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two pieces of work timed against each other in one loop, so that a ratio
// holds however busy the machine is: this machine's speed drifts by half
// from one minute to the next, which falls on both alike only when they
// run side by side.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

// Two pieces of work in turn, one round after another, each going first in
// every other round, so that neither runs on the other's warm caches more
// often. Each is given whether this round steps up (a date up or down, one
// letter or another) and returns how long the part of it that counts took:
// what it sets up or tears down around that part is not measured. The time
// reported is the first's; the result is the time each took over all
// rounds. Posted events are handled between rounds, as between two key
// presses of a user.
template <typename First, typename Second>
std::array<Clock::duration, 2> inTurn(benchmark::State &state, First first, Second second)
{
    std::array<Clock::duration, 2> total{};
    bool up = true;
    bool firstGoesFirst = true;
    for (auto _ : state) {
        Clock::duration firstTook, secondTook;
        if (firstGoesFirst) {
            firstTook = first(up);
            secondTook = second(up);
        } else {
            secondTook = second(up);
            firstTook = first(up);
        }
        total[0] += firstTook;
        total[1] += secondTook;
        state.SetIterationTime(std::chrono::duration<double>(firstTook).count());
        up = !up;
        firstGoesFirst = !firstGoesFirst;
        QCoreApplication::processEvents();
    }
    return total;
}

// The same, each piece of work timed whole.
template <typename First, typename Second>
std::array<Clock::duration, 2> timeInTurn(benchmark::State &state, First first, Second second)
{
    const auto timed = [](auto &work) {
        return [&work](bool up) {
            const auto start = Clock::now();
            work(up);
            return Clock::now() - start;
        };
    };
    return inTurn(state, timed(first), timed(second));
}

// The first's total time over the second's.
inline double ratioOf(const std::array<Clock::duration, 2> &times)
{
    return static_cast<double>(times[0].count()) / static_cast<double>(times[1].count());
}

} // namespace bench
