// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongHistory.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <string>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "session/HeroSheet.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"
#include "ui/SheetMenu.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
// The lengths of history measured: the same rows at each, to see that they stay flat.
constexpr std::size_t kLengths[] = {1'000, 10'000, 100'000, 200'000};
constexpr std::uint32_t kSeed = 20261231;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A save never asks: the hero has its file from the opening.
class NoQuestions final : public ui::PlayerQuestions {
public:
    QString SavePath(QWidget*, const QString&) override { return {}; }
    QString OpenPath(QWidget*) override { return {}; }
    QString CodeToLoad(QWidget*, const ui::CodeCheck&) override { return {}; }
};

// The hero file of that many random actions, written once for every benchmark of the run.
const std::string& HeroText(std::size_t actions) {
    static std::map<std::size_t, std::string> texts;
    const auto [at, made] = texts.try_emplace(actions);
    if (made) {
        session::HeroSheet hero(session::Recording::Off);
        session::RecordRandomActions(hero, kSeed, static_cast<int>(actions), [] {});
        if (hero.session.Done().size() == actions) at->second = hero.session.FileText("Aelis");
    }
    return at->second;
}

// The program's windows in a scratch folder of their own: the kept heroes' folder and the hero
// file, opened on the sheet.
class LongHero {
public:
    LongHero(benchmark::State& state, std::size_t actions) {
        front_.SetQuestions(std::make_unique<NoQuestions>());
        const std::string& text = HeroText(actions);
        if (text.empty() || !hero::WriteFileAtomically(Path().toStdString(), text).empty()) {
            state.SkipWithError("no hero file of that many actions");
            return;
        }
        ready_ = Open();
    }
    ~LongHero() { front_.Recent().Flush(); }

    bool Ready() const { return ready_; }
    QString Path() const { return scratch_.path() + QStringLiteral("/aelis.veldranox"); }
    ui::FrontEnd& Front() { return front_; }

    bool Open() {
        const bool opened = front_.OpenFile(Path());
        Settle();
        return opened;
    }
    void Run(ui::SheetCommand command) {
        front_.Menu()->Refresh();
        front_.Menu()->Action(command).trigger();
        Settle();
    }
    // A click on the first control from `next_` on whose click the hero changes; the time of
    // that click with its redraw, or none when no control takes one.
    std::optional<double> Click() {
        ui::FormWindow& sheet = *front_.Window(model::WindowId::Form2);
        const std::size_t count = sheet.Model()->Controls().size();
        for (std::size_t tried = 0; tried < count; ++tried, next_ = (next_ + 1) % count) {
            auto* button = qobject_cast<QAbstractButton*>(
                sheet.ControlWidget(model::ControlId{static_cast<std::uint16_t>(next_)}));
            if (!button || !button->isEnabled() || !button->isVisible()) continue;
            const std::size_t before = front_.Session().Done().size();
            const auto start = Clock::now();
            button->click();
            Settle();
            const double took = Seconds(start);
            if (front_.Session().Done().size() > before) return took;
        }
        return std::nullopt;
    }

private:
    QTemporaryDir scratch_;
    ui::FrontEnd front_{scratch_.path() + QStringLiteral("/kept")};
    std::size_t next_ = 0;
    bool ready_ = false;
};

void TimedClick(benchmark::State& state, std::size_t actions) {
    LongHero hero(state, actions);
    if (!hero.Ready()) return;
    for (auto _ : state) {
        const auto took = hero.Click();
        if (!took) {
            state.SkipWithError("no control took a click");
            return;
        }
        state.SetIterationTime(*took);
    }
}

// Undo, or redo, of the sheet's last action; the step back is untimed.
void TimedStep(benchmark::State& state, std::size_t actions, bool undo) {
    LongHero hero(state, actions);
    if (!hero.Ready()) return;
    const ui::SheetCommand timed = undo ? ui::SheetCommand::Undo : ui::SheetCommand::Redo;
    const ui::SheetCommand back = undo ? ui::SheetCommand::Redo : ui::SheetCommand::Undo;
    if (!undo) hero.Run(ui::SheetCommand::Undo);
    for (auto _ : state) {
        const std::size_t done = hero.Front().Session().Done().size();
        const auto start = Clock::now();
        hero.Run(timed);
        state.SetIterationTime(Seconds(start));
        if (hero.Front().Session().Done().size() == done) {
            state.SkipWithError("the step was not taken");
            return;
        }
        hero.Run(back);
    }
}

// The first undo after the file was opened: the opening itself is untimed.
void FirstUndo(benchmark::State& state, std::size_t actions) {
    LongHero hero(state, actions);
    if (!hero.Ready()) return;
    for (auto _ : state) {
        if (!hero.Open()) {
            state.SkipWithError("the hero file was refused");
            return;
        }
        const auto start = Clock::now();
        hero.Run(ui::SheetCommand::Undo);
        state.SetIterationTime(Seconds(start));
    }
}

// "Enregistrer" after a click (untimed), beside an atomic write of as many bytes.
void Save(benchmark::State& state, std::size_t actions) {
    LongHero hero(state, actions);
    if (!hero.Ready()) return;
    const std::string other = (hero.Path() + QStringLiteral(".other")).toStdString();
    double saves = 0, writes = 0;
    for (auto _ : state) {
        if (!hero.Click()) {
            state.SkipWithError("no control took a click");
            return;
        }
        hero.Front().Recent().Flush();
        auto start = Clock::now();
        hero.Run(ui::SheetCommand::Save);
        const double save = Seconds(start);
        if (hero.Front().Session().Unsaved()) {
            state.SkipWithError("the save failed");
            return;
        }
        hero.Front().Recent().Flush();
        std::string bytes;
        hero::ReadFileBounded(hero.Path().toStdString(), hero::kMaxFileBytes, bytes);
        start = Clock::now();
        hero::WriteFileAtomically(other, bytes);
        const double write = Seconds(start);
        state.SetIterationTime(save);
        saves += save;
        writes += write;
    }
    state.counters["write_ms"] =
        benchmark::Counter(writes * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = writes > 0 ? saves / writes : 0;
}

// An opening by the path, beside the read of the file alone.
void Open(benchmark::State& state, std::size_t actions) {
    LongHero hero(state, actions);
    if (!hero.Ready()) return;
    double opens = 0, reads = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::string bytes;
        hero::ReadFileBounded(hero.Path().toStdString(), hero::kMaxFileBytes, bytes);
        const double read = Seconds(start);
        benchmark::DoNotOptimize(bytes);
        start = Clock::now();
        if (!hero.Open()) {
            state.SkipWithError("the hero file was refused");
            return;
        }
        const double open = Seconds(start);
        state.SetIterationTime(open);
        opens += open;
        reads += read;
    }
    state.counters["read_ms"] = benchmark::Counter(reads * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = reads > 0 ? opens / reads : 0;
}

// "1,000", "200,000": the lengths as the rows name them.
std::string Grouped(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

template <typename... Arguments>
benchmark::internal::Benchmark* Register(const std::string& name, Arguments&&... arguments) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterLongHistory() {
    for (const std::size_t n : kLengths) {
        const std::string at = " at " + Grouped(n) + " actions";
        const std::string of = " of " + Grouped(n) + " actions";
        Register("windows/click" + at, TimedClick, n);
        Register("windows/undo" + at, TimedStep, n, true);
        Register("windows/redo" + at, TimedStep, n, false);
        // Each undo needs an opening of its own, a tenth of a second untimed at 200,000: a
        // fixed count.
        Register("windows/first undo after opening " + Grouped(n) + " actions", FirstUndo, n)
            ->Iterations(20);
        Register("windows/save" + of, Save, n);
        Register("windows/open a file" + of, Open, n);
    }
}

}  // namespace bench
