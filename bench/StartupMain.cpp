// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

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
    double programCpu = 0, minimalCpu = 0;
};

// Runs both once, in the order given by `programFirst`; false with the error set on failure.
bool RunPair(benchmark::State& state, const std::vector<std::string>& programEnvironment,
             bool programFirst, Pair& sums,
             const std::vector<std::string>& minimalEnvironment = kOffScreen) {
    bench::StartupRun program, minimal;
    for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == programFirst) {
            program = bench::RunUntilLine(VELDRANOX_PROGRAM, programEnvironment, "painted",
                                          kTimeoutSeconds);
        } else {
            minimal = bench::RunUntilLine(MINIMAL_QT_PROGRAM, minimalEnvironment, "painted",
                                          kTimeoutSeconds);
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
    sums.programCpu += program.cpuSeconds;
    sums.minimalCpu += minimal.cpuSeconds;
    return true;
}

enum class Figure { Time, Memory, Processor };

void Report(benchmark::State& state, const Pair& sums, Figure figure) {
    using benchmark::Counter;
    if (figure == Figure::Processor) {
        state.counters["program_ms"] = Counter(sums.programCpu * 1e3, Counter::kAvgIterations);
        state.counters["minimal_ms"] = Counter(sums.minimalCpu * 1e3, Counter::kAvgIterations);
        state.counters["ratio"] = sums.programCpu / sums.minimalCpu;
    } else if (figure == Figure::Memory) {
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
        // Made by a program of its own: a program that this process starts begins with this
        // process's memory until it runs, and the kernel counts that in the program's peak, so
        // what making the heroes takes must never be this process's, nor its libraries.
        if (heroes == 0) return;
        const bench::StartupRun made =
            bench::RunUntilLine(KEPT_FOLDER_PROGRAM,
                                {"VELDRANOX_KEPT_FOLDER=" + kept.string(),
                                 "VELDRANOX_KEPT_HEROES=" + std::to_string(heroes)},
                                "made", 600);
        if (!made.ok) throw std::runtime_error("the kept heroes were not made");
    }
    ~DataFolder() { std::filesystem::remove_all(dir_); }
    std::string Variable() const { return "XDG_DATA_HOME=" + dir_.string(); }

private:
    std::filesystem::path dir_;
};

// From the start to the start-up dialog shown and painted, with that many kept heroes in the
// data folder: the start reads none of them before its window. Its wall time, or the processor
// time of the whole run, every thread's.
void Startup(benchmark::State& state, int keptHeroes, Figure figure) {
    const DataFolder data(keptHeroes);
    const auto environment = With(kOffScreen, data.Variable());
    Pair sums;
    bool programFirst = true;
    for (auto _ : state) {
        if (!RunPair(state, environment, programFirst, sums)) return;
        programFirst = !programFirst;
    }
    Report(state, sums, figure);
}

// The hero sheet's window, as the layout's test holds it at the offscreen platform's scale.
constexpr char kSheetSize[] = "MINIMAL_QT_SIZE=670x758";

// The peak resident set of a run that opens the hero sheet and paints it, beside the minimal
// program's with its one window painted, of its own size or of the sheet's; with that many
// kept heroes.
void ResidentMemory(benchmark::State& state, int keptHeroes, bool sheetSize) {
    const DataFolder data(keptHeroes);
    Pair sums;
    bool programFirst = true;
    const auto environment =
        With(With(kOffScreen, "VELDRANOX_BENCH_OPEN_SHEET=1"), data.Variable());
    const auto minimal = sheetSize ? With(kOffScreen, kSheetSize) : kOffScreen;
    for (auto _ : state) {
        if (!RunPair(state, environment, programFirst, sums, minimal)) return;
        programFirst = !programFirst;
    }
    Report(state, sums, Figure::Memory);
}

}  // namespace

int main(int argc, char** argv) {
    const auto each = [](const char* name, int iterations, auto&&... arguments) {
        benchmark::RegisterBenchmark(name, arguments...)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    each("startup/Form1 shown and painted", 10, Startup, 0, Figure::Time);
    each("startup/Form1 shown and painted, 1,000 kept heroes", 10, Startup, 1000, Figure::Time);
    each("startup/Form1 shown and painted, 10,000 kept heroes", 10, Startup, 10'000, Figure::Time);
    each("cpu/processor time of a start", 10, Startup, 0, Figure::Processor);
    each("cpu/processor time of a start, 100 kept heroes", 10, Startup, 100, Figure::Processor);
    each("cpu/processor time of a start, 1,000 kept heroes", 10, Startup, 1000, Figure::Processor);
    each("cpu/processor time of a start, 10,000 kept heroes", 10, Startup, 10'000,
         Figure::Processor);
    each("memory/hero sheet open", 4, ResidentMemory, 0, false);
    each("memory/hero sheet open, 100 kept heroes", 4, ResidentMemory, 100, false);
    each("memory/hero sheet open, 1,000 kept heroes", 4, ResidentMemory, 1000, false);
    each("memory/hero sheet open, 10,000 kept heroes", 4, ResidentMemory, 10'000, false);
    each("memory/hero sheet open, beside a minimal window of the sheet's size", 4, ResidentMemory,
         0, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
