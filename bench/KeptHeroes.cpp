// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptHeroes.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "session/HeroSheet.h"
#include "ui/AllHeroesWindow.h"
#include "ui/FrontEnd.h"
#include "ui/KeptHeroesModel.h"
#include "ui/RecentHeroes.h"
#include "ui/SheetMenu.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
// The sizes of kept folder measured; the roster's filter and sort at the largest alone.
constexpr int kSizes[] = {100, 1'000, 10'000};
constexpr int kLargest = 10'000;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A kept heroes' folder of that many different heroes of 40 actions each, written over the past
// hours as the program writes them, with the index that the program's first reading leaves.
// Made once for the run.
const QString& KeptFolder(int heroes) {
    static QTemporaryDir scratch;
    static std::map<int, QString> folders;
    auto [at, made] = folders.try_emplace(heroes);
    if (made)
        at->second = [heroes] {
            const std::filesystem::path kept =
                scratch.path().toStdString() + "/kept-" + std::to_string(heroes);
            std::filesystem::create_directories(kept);
            const auto now = std::filesystem::file_time_type::clock::now();
            for (int i = 0; i < heroes; ++i) {
                session::HeroSheet hero(session::Recording::Off);
                session::RecordRandomActions(hero, static_cast<std::uint32_t>(i + 1), 40, [] {});
                char name[64];
                std::snprintf(name, sizeof name, "20250301-090000-000-1-%d.veldranox", i + 1);
                const std::string text =
                    hero.session.FileText(i % 3 == 0 ? "" : "Héros " + std::to_string(i));
                std::ofstream(kept / name) << "{\n  \"keptHero\": true," << text.substr(1);
                std::filesystem::last_write_time(kept / name, now - std::chrono::seconds(3600 + i));
            }
            const QString path = QString::fromStdString(kept.string());
            ui::RecentHeroes(path).All();
            return path;
        }();
    return at->second;
}

// The windows on the sheet with the kept folder, once the start's reading of the folder is
// over: what a player finds who opens the menu a second after the start.
class KeptWindows {
public:
    explicit KeptWindows(int heroes) : front_(KeptFolder(heroes)) {
        front_.StartFresh();
        // The event loop runs meanwhile, as the player's does: the reading ahead begins in it.
        const auto until = Clock::now() + std::chrono::milliseconds(1500);
        while (Clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    ~KeptWindows() {
        if (front_.AllHeroes()) front_.AllHeroes()->close();
        Settle();
    }
    ui::FrontEnd& Front() { return front_; }
    // The "Héros" menu as it opens, its recent heroes filled.
    double OpenMenu() {
        const auto start = Clock::now();
        emit front_.Menu()->BarMenu(ui::SheetMenuTitle::Hero).aboutToShow();
        Settle();
        return Seconds(start);
    }

private:
    ui::FrontEnd front_;
};

void MenuFirstOpening(benchmark::State& state, int heroes) {
    KeptFolder(heroes);
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<KeptWindows>(heroes);
        state.ResumeTiming();
        state.SetIterationTime(windows->OpenMenu());
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}

void MenuLaterOpening(benchmark::State& state, int heroes) {
    KeptWindows windows(heroes);
    windows.OpenMenu();
    for (auto _ : state) state.SetIterationTime(windows.OpenMenu());
}

void Roster(benchmark::State& state, int heroes) {
    KeptWindows windows(heroes);
    ui::FrontEnd& front = windows.Front();
    for (auto _ : state) {
        const auto start = Clock::now();
        front.Menu()->Action(ui::SheetCommand::AllHeroes).trigger();
        Settle();
        state.SetIterationTime(Seconds(start));
        if (!front.AllHeroes() || front.AllHeroes()->Table().model()->rowCount() != heroes) {
            state.SkipWithError("the roster does not list every kept hero");
            return;
        }
        front.AllHeroes()->close();
        Settle();
    }
}

// A filter typed in the roster, then a sort by the heroes' names; each put back untimed.
void RosterChange(benchmark::State& state, bool filter) {
    KeptWindows windows(kLargest);
    ui::FrontEnd& front = windows.Front();
    front.Menu()->Action(ui::SheetCommand::AllHeroes).trigger();
    Settle();
    ui::AllHeroesWindow* roster = front.AllHeroes();
    if (!roster) {
        state.SkipWithError("no roster");
        return;
    }
    QHeaderView& header = *roster->Table().horizontalHeader();
    for (auto _ : state) {
        const auto start = Clock::now();
        if (filter) {
            roster->Filter().setText(QStringLiteral("elfe"));
        } else {
            header.setSortIndicator(ui::KeptHeroesModel::Name, Qt::AscendingOrder);
        }
        Settle();
        state.SetIterationTime(Seconds(start));
        if (filter) {
            roster->Filter().clear();
        } else {
            header.setSortIndicator(ui::KeptHeroesModel::Date, Qt::DescendingOrder);
        }
        Settle();
    }
}

// What the start's thread does: the index read, every file's size and time checked against it.
void FolderReading(benchmark::State& state) {
    KeptFolder(kLargest);
    for (auto _ : state) {
        ui::RecentHeroes recent(KeptFolder(kLargest));
        const auto start = Clock::now();
        const std::size_t listed = recent.All().size();
        state.SetIterationTime(Seconds(start));
        if (listed != static_cast<std::size_t>(kLargest)) {
            state.SkipWithError("the reading missed kept heroes");
            return;
        }
    }
}

}  // namespace

void RegisterKeptHeroes() {
    const auto timed = [](const std::string& name, auto&&... run) {
        return benchmark::RegisterBenchmark(name.c_str(), run...)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const int n : kSizes) {
        const std::string kept = n == 100 ? "100" : n == 1'000 ? "1,000" : "10,000";
        const std::string of = ", " + kept + " kept heroes";
        timed("heroes/menu first opening" + of, MenuFirstOpening, n)->Iterations(3);
        timed("heroes/menu later opening" + of, MenuLaterOpening, n);
        timed("heroes/roster opening" + of, Roster, n);
    }
    timed("heroes/roster filter, 10,000 kept heroes",
          [](benchmark::State& state) { RosterChange(state, true); });
    timed("heroes/roster sort by name, 10,000 kept heroes",
          [](benchmark::State& state) { RosterChange(state, false); });
    timed("folder/reading of 10,000 kept heroes with their index", FolderReading);
}

}  // namespace bench
