// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "model/ControlDef.h"
#include "session/Sheet.h"

namespace bench {

// Benchmarks that time one action per iteration run under manual time: the clicks that put the
// sheet back for the next iteration are made but not counted.

// Times one click as the iteration's time. A click that the sheet refuses would time nothing,
// so it fails the benchmark; the caller stops on false.
inline bool TimedClick(benchmark::State& state, session::Sheet& sheet, model::ControlId id) {
    const auto start = std::chrono::steady_clock::now();
    const bool taken = sheet.Click(id);
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!taken) state.SkipWithError("the sheet refused the timed click");
    return taken;
}

// A click that sets the sheet up, not timed.
inline bool SetUpClick(benchmark::State& state, session::Sheet& sheet, model::ControlId id) {
    const bool taken = sheet.Click(id);
    if (!taken) state.SkipWithError("the sheet refused a click that sets it up");
    return taken;
}

}  // namespace bench
