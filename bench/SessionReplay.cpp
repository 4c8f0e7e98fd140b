// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionReplay.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace bench {

namespace {

constexpr std::size_t kClicks = 100'000;
// About what one player spends on one hero; the opening of each new sheet is timed with the
// clicks.
constexpr std::size_t kClicksPerSheet = 1'000;
constexpr std::uint32_t kSeed = 20240611;

// One user click of a recorded session: on which of its sheets, and on which control.
struct RecordedClick {
    std::uint32_t sheet = 0;
    model::ControlId control;
};

// Records `clicks` clicks of the random player. A player starts a new sheet after
// `clicksPerSheet` clicks, or as soon as nothing on the sheet takes a click.
std::vector<RecordedClick> RecordSession(std::size_t clicks, std::size_t clicksPerSheet,
                                         std::uint32_t seed) {
    session::RandomClicker player(seed);
    std::vector<RecordedClick> recorded;
    recorded.reserve(clicks);
    std::optional<session::Sheet> sheet(std::in_place, session::Recording::Off);
    std::uint32_t sheetIndex = 0;
    std::size_t onThisSheet = 0;
    while (recorded.size() < clicks) {
        const std::optional<model::ControlId> id =
            onThisSheet == clicksPerSheet ? std::nullopt : player.Next(sheet->Model());
        if (!id) {
            sheet.emplace(session::Recording::Off);
            ++sheetIndex;
            onThisSheet = 0;
            continue;
        }
        sheet->Click(*id);
        recorded.push_back({sheetIndex, *id});
        ++onThisSheet;
    }
    return recorded;
}

// Replays a session on fresh sheets, each opened as the player opens it; returns how many of
// the clicks the sheets took (all of them, the session being replayed as recorded).
std::size_t ReplaySession(const std::vector<RecordedClick>& recorded) {
    std::optional<session::Sheet> sheet;
    std::optional<std::uint32_t> current;
    std::size_t taken = 0;
    for (const RecordedClick& click : recorded) {
        if (click.sheet != current) {
            sheet.emplace(session::Recording::Off);
            current = click.sheet;
        }
        taken += sheet->Click(click.control) ? 1 : 0;
    }
    return taken;
}

void Replay(benchmark::State& state) {
    const std::vector<RecordedClick> recorded = RecordSession(kClicks, kClicksPerSheet, kSeed);
    std::size_t taken = 0;
    for (auto _ : state) {
        taken = ReplaySession(recorded);
        benchmark::DoNotOptimize(taken);
    }
    if (taken != recorded.size()) {
        state.SkipWithError("the replay went another way than the recording");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * recorded.size()));
    state.counters["sheets"] = static_cast<double>(recorded.back().sheet + 1);
}

}  // namespace

void RegisterSessionReplay() {
    benchmark::RegisterBenchmark("session/100,000 recorded clicks", Replay)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
