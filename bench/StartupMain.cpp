// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/HeroSheet.h"
#include "support/Spawn.h"

// The program against the minimal Qt Widgets program built beside it: time to the first window
// shown and painted, and the resident memory with the hero sheet open. The program is timed as
// a build of its own main() with the start-up probe linked in, which ends it once painted. The
// two run in turns within each iteration, so that a machine busy with other work slows both
// alike and their ratio holds.
namespace {

constexpr double kTimeoutSeconds = 30;

const std::vector<std::string> kOffScreen{"QT_QPA_PLATFORM=offscreen"};

std::vector<std::string> With(std::vector<std::string> environment, const std::string& more) {
    environment.push_back(more);
    return environment;
}

struct Pair {
    double programSeconds = 0, minimalSeconds = 0;
    double programKiB = 0, minimalKiB = 0;
};

// Runs both once, in the order given by `programFirst`; false with the error set on failure.
bool RunPair(benchmark::State& state, const std::vector<std::string>& programEnvironment,
             bool programFirst, Pair& sums) {
    bench::StartupRun program, minimal;
    for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == programFirst) {
            program = bench::RunUntilLine(VELDRANOX_PROGRAM, programEnvironment, "painted",
                                          kTimeoutSeconds);
        } else {
            minimal =
                bench::RunUntilLine(MINIMAL_QT_PROGRAM, kOffScreen, "painted", kTimeoutSeconds);
        }
    }
    for (const bench::StartupRun* run : {&program, &minimal}) {
        if (!run->ok) {
            state.SkipWithError(run->error.c_str());
            return false;
        }
    }
    state.SetIterationTime(program.secondsToLine);
    sums.programSeconds += program.secondsToLine;
    sums.minimalSeconds += minimal.secondsToLine;
    sums.programKiB += static_cast<double>(program.peakResidentKiB);
    sums.minimalKiB += static_cast<double>(minimal.peakResidentKiB);
    return true;
}

void Report(benchmark::State& state, const Pair& sums, bool memory) {
    using benchmark::Counter;
    if (memory) {
        state.counters["program_KiB"] = Counter(sums.programKiB, Counter::kAvgIterations);
        state.counters["minimal_KiB"] = Counter(sums.minimalKiB, Counter::kAvgIterations);
        state.counters["ratio"] = sums.programKiB / sums.minimalKiB;
    } else {
        state.counters["program_ms"] = Counter(sums.programSeconds * 1e3, Counter::kAvgIterations);
        state.counters["minimal_ms"] = Counter(sums.minimalSeconds * 1e3, Counter::kAvgIterations);
        state.counters["ratio"] = sums.programSeconds / sums.minimalSeconds;
    }
}

// A data folder of its own, removed at the end, with that many kept heroes in it, each
// different from the others, as the program writes them.
class DataFolder {
public:
    explicit DataFolder(int heroes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "veldranox-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        const auto kept = dir_ / "io.github.veldranox.Veldranox" / "heros-recents";
        std::filesystem::create_directories(kept);
        for (int i = 0; i < heroes; ++i) {
            session::HeroSheet hero(session::Recording::Off);
            session::RecordRandomActions(hero, static_cast<std::uint32_t>(i + 1), 40, [] {});
            const std::string text = hero.session.FileText("");
            char name[64];
            std::snprintf(name, sizeof name, "20250301-090000-000-1-%d.veldranox", i + 1);
            std::ofstream(kept / name) << "{\n  \"keptHero\": true," << text.substr(1);
        }
    }
    ~DataFolder() { std::filesystem::remove_all(dir_); }
    std::string Variable() const { return "XDG_DATA_HOME=" + dir_.string(); }

private:
    std::filesystem::path dir_;
};

// From the start to the start-up dialog shown and painted, with that many kept heroes in the
// data folder: the start reads none of them before its window.
void Startup(benchmark::State& state, int keptHeroes) {
    const DataFolder data(keptHeroes);
    const auto environment = With(kOffScreen, data.Variable());
    Pair sums;
    bool programFirst = true;
    for (auto _ : state) {
        if (!RunPair(state, environment, programFirst, sums)) return;
        programFirst = !programFirst;
    }
    Report(state, sums, false);
}

// The peak resident set of a run that opens the hero sheet and paints it, beside the minimal
// program's with its one window painted.
void ResidentMemory(benchmark::State& state) {
    Pair sums;
    bool programFirst = true;
    const auto environment = With(kOffScreen, "VELDRANOX_BENCH_OPEN_SHEET=1");
    for (auto _ : state) {
        if (!RunPair(state, environment, programFirst, sums)) return;
        programFirst = !programFirst;
    }
    Report(state, sums, true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("startup/Form1 shown and painted", Startup, 0)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("startup/Form1 shown and painted, 1,000 kept heroes", Startup,
                                 1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("memory/hero sheet open", ResidentMemory)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
