#include "SessionReplay.h"

#include <benchmark/benchmark.h>

#include "support/RecordedSession.h"

namespace bench {

namespace {

constexpr std::size_t kClicks = 100'000;
// About what one player spends on one hero; the opening of each new sheet is timed with the
// clicks.
constexpr std::size_t kClicksPerSheet = 1'000;
constexpr std::uint32_t kSeed = 20240611;

void Replay(benchmark::State& state) {
    const std::vector<RecordedClick> session = RecordSession(kClicks, kClicksPerSheet, kSeed);
    std::size_t taken = 0;
    for (auto _ : state) {
        taken = ReplaySession(session);
        benchmark::DoNotOptimize(taken);
    }
    if (taken != session.size()) {
        state.SkipWithError("the replay went another way than the recording");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * session.size()));
    state.counters["sheets"] = static_cast<double>(session.back().sheet + 1);
}

}  // namespace

void RegisterSessionReplay() {
    benchmark::RegisterBenchmark("session/100,000 recorded clicks", Replay)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
