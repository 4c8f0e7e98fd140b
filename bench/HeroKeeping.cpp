// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeroKeeping.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/HeroSession.h"
#include "session/HeroSheet.h"

namespace bench {

namespace {

constexpr std::size_t kActions = 1'000;
constexpr std::uint32_t kSeed = 20240616;

// The sheet with its history, as a front end holds them: nothing shown is recorded.
constexpr session::Recording kQuiet = session::Recording::Off;

// A player who clicks at random until the history holds kActions actions; false, and the
// benchmark fails, if it stopped short.
bool Build(benchmark::State& state, session::HeroSheet& hero, std::size_t actions = kActions) {
    session::RecordRandomActions(hero, kSeed, static_cast<int>(actions), [] {});
    if (hero.session.Done().size() == actions) return true;
    state.SkipWithError("the random player stopped short of its actions");
    return false;
}

// A folder of its own for the benchmark's files, removed at the end.
struct Scratch {
    std::filesystem::path dir;
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "veldranox-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dir = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
};

// From the path to the hero on the sheet: the read, the checks, the replay of every action on
// a sheet out of sight, the summary's comparison, and the records put on the sheet.
void Open(benchmark::State& state) {
    session::HeroSheet source(kQuiet);
    if (!Build(state, source)) return;
    Scratch scratch;
    const std::string path = scratch.dir / "hero.veldranox";
    hero::WriteFileAtomically(path, source.session.FileText("Aelis"));
    session::HeroSheet target(kQuiet);
    for (auto _ : state) {
        std::string bytes;
        if (!hero::ReadFileBounded(path, hero::kMaxFileBytes, bytes).empty() ||
            !target.session.Open(bytes).empty()) {
            state.SkipWithError("the hero file was refused");
            return;
        }
        target.session.Sheet()->TakeChanged();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// One undo with that many actions done: the sheet rebuilt from its last checkpoint and the
// actions after it replayed out of sight. The redo that puts the last action back between two
// undos is not timed.
void Undo(benchmark::State& state, std::size_t actions) {
    session::HeroSheet hero(kQuiet);
    if (!Build(state, hero, actions)) return;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!hero.session.Undo()) {
            state.SkipWithError("nothing to undo");
            return;
        }
        hero.session.Sheet()->TakeChanged();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        hero.session.Redo();
    }
}

// A save of that hero: its text, written to a new file, flushed to the disk and renamed over
// the old one.
void Save(benchmark::State& state) {
    session::HeroSheet hero(kQuiet);
    if (!Build(state, hero)) return;
    Scratch scratch;
    const std::string path = scratch.dir / "hero.veldranox";
    for (auto _ : state) {
        if (!hero::WriteFileAtomically(path, hero.session.FileText("Aelis")).empty()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}

}  // namespace

void RegisterHeroKeeping() {
    benchmark::RegisterBenchmark("hero/open a file of 1,000 actions", Open)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("hero/undo at 1,000 actions", Undo, kActions)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The history's length does not matter: a long session undoes as fast as a short one.
    benchmark::RegisterBenchmark("hero/undo at 100,000 actions", Undo, std::size_t{100'000})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("hero/save of 1,000 actions", Save)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
