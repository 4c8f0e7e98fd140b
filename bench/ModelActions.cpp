// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelActions.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

#include "forms/SheetControls.h"
#include "hero/HeroNames.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"
#include "support/TimedClicks.h"

namespace bench {

namespace {

using model::ControlId;
using namespace forms::form2::controls;

constexpr ControlId kForceMinus = ControlsOf(forms::Attribute::Force).minus;
constexpr ControlId kForcePlus = ControlsOf(forms::Attribute::Force).plus;
// A sheet that records nothing, so that a benchmark times the model alone.
constexpr session::Recording kQuiet = session::Recording::Off;

// The homme's sheet, confirmed: the attribute frame and the magic grid take clicks.
bool ConfirmedSheet(benchmark::State& state, session::Sheet& sheet) {
    return SetUpClick(state, sheet, kConfirmRace);
}

// The race option `race`, selected from another race every iteration.
void RaceSelection(benchmark::State& state, std::size_t race) {
    session::Sheet sheet(kQuiet);
    const ControlId other = kRaceOptions[(race + 1) % kRaceOptions.size()];
    for (auto _ : state) {
        if (!SetUpClick(state, sheet, other) || !TimedClick(state, sheet, kRaceOptions[race])) {
            break;
        }
    }
}

// "Valider la race du héro" on a fresh sheet of the race `race`: the accepted races lock the race
// frame, so each iteration opens a sheet of its own; the troll's refusal leaves the sheet as it
// was.
void RaceConfirmation(benchmark::State& state, forms::Race race) {
    const ControlId option = kRaceOptions[static_cast<std::size_t>(race)];
    std::optional<session::Sheet> sheet;
    for (auto _ : state) {
        sheet.emplace(kQuiet);
        if (!SetUpClick(state, *sheet, option) || !TimedClick(state, *sheet, kConfirmRace)) {
            break;
        }
    }
}

// A plus (or minus) click on Force, each followed by the other, so the balance goes to and fro.
void AttributeStep(benchmark::State& state, bool plus) {
    session::Sheet sheet(kQuiet);
    if (!ConfirmedSheet(state, sheet)) return;
    for (auto _ : state) {
        const bool ok =
            plus ? TimedClick(state, sheet, kForcePlus) && SetUpClick(state, sheet, kForceMinus)
                 : SetUpClick(state, sheet, kForcePlus) && TimedClick(state, sheet, kForceMinus);
        if (!ok) break;
    }
}

// Ticking (or unticking) the first box of the Blanc row in `column`, the boxes left of it ticked
// beforehand.
void MagicBox(benchmark::State& state, int column, bool tick) {
    session::Sheet sheet(kQuiet);
    if (!ConfirmedSheet(state, sheet)) return;
    constexpr rules::magic::MagicColour kWhite = rules::magic::MagicColour::Blanc;
    for (int c = 1; c < column; ++c) {
        if (!SetUpClick(state, sheet, rules::magic::Box(kWhite, c))) return;
    }
    const ControlId box = rules::magic::Box(kWhite, column);
    for (auto _ : state) {
        const bool ok = tick ? TimedClick(state, sheet, box) && SetUpClick(state, sheet, box)
                             : SetUpClick(state, sheet, box) && TimedClick(state, sheet, box);
        if (!ok) break;
    }
}

// The attack panel's opening, closed again by "Annuler".
void PanelOpening(benchmark::State& state) {
    session::Sheet sheet(kQuiet);
    if (!ConfirmedSheet(state, sheet)) return;
    for (auto _ : state) {
        if (!TimedClick(state, sheet, kAttack) || !SetUpClick(state, sheet, kCancelAttack)) break;
    }
}

// One of the panel's six dice buttons, undone by its opposite; `from` clicks of the opposite
// first bring the dice to where both take clicks.
void DiceButton(benchmark::State& state, ControlId button, ControlId opposite, int from) {
    session::Sheet sheet(kQuiet);
    if (!ConfirmedSheet(state, sheet) || !SetUpClick(state, sheet, kAttack)) return;
    for (int i = 0; i < from; ++i) {
        if (!SetUpClick(state, sheet, opposite)) return;
    }
    for (auto _ : state) {
        if (!TimedClick(state, sheet, button) || !SetUpClick(state, sheet, opposite)) break;
    }
}

// "Valider" (or "Annuler") on the panel opened at 1D10+0, the homme's cheapest attack.
void PanelClosing(benchmark::State& state, ControlId close) {
    session::Sheet sheet(kQuiet);
    if (!ConfirmedSheet(state, sheet)) return;
    for (auto _ : state) {
        bool ok = SetUpClick(state, sheet, kAttack);
        for (int i = 0; ok && i < 3; ++i) ok = SetUpClick(state, sheet, kFacesUp);
        if (!ok || !TimedClick(state, sheet, close)) break;
    }
}

// An action takes about a microsecond: 50 ms of it is tens of thousands of actions, enough for
// a steady figure, and keeps the untimed clicks that reset the sheet from costing minutes.
void Register(const std::string& name, auto&& body) {
    benchmark::RegisterBenchmark(("action/" + name).c_str(), body)->UseManualTime()->MinTime(0.05);
}

// An action whose every iteration opens a fresh sheet, which costs far more than the action: a
// fixed count bounds the time that goes into opening them.
void RegisterOnFreshSheets(const std::string& name, auto&& body) {
    benchmark::RegisterBenchmark(("action/" + name).c_str(), body)
        ->UseManualTime()
        ->Iterations(10'000);
}

}  // namespace

void RegisterModelActions() {
    for (std::size_t race = 0; race < kRaceOptions.size(); ++race) {
        const std::string name(hero::kRaceWords[race]);
        Register("race selection: " + name,
                 [race](benchmark::State& state) { RaceSelection(state, race); });
    }
    RegisterOnFreshSheets("confirmation: Homme", [](benchmark::State& state) {
        RaceConfirmation(state, forms::Race::Homme);
    });
    RegisterOnFreshSheets("confirmation refused: Troll", [](benchmark::State& state) {
        RaceConfirmation(state, forms::Race::Troll);
    });
    Register("plus: Force", [](benchmark::State& state) { AttributeStep(state, true); });
    Register("minus: Force", [](benchmark::State& state) { AttributeStep(state, false); });
    for (int column = 1; column <= forms::kMagicColumns; ++column) {
        const std::string n = std::to_string(column);
        Register("magic box tick: column " + n,
                 [column](benchmark::State& state) { MagicBox(state, column, true); });
        Register("magic box untick: column " + n,
                 [column](benchmark::State& state) { MagicBox(state, column, false); });
    }
    Register("panel opening", PanelOpening);

    struct Dice {
        std::string_view name;
        ControlId button;
        ControlId opposite;
        int from;
    };
    static constexpr std::array<Dice, 6> kDice{{
        {"count +", kCountUp, kCountDown, 0},
        {"count -", kCountDown, kCountUp, 1},
        {"faces +", kFacesUp, kFacesDown, 0},
        {"faces -", kFacesDown, kFacesUp, 1},
        {"bonus +", kBonusUp, kBonusDown, 0},
        {"bonus -", kBonusDown, kBonusUp, 0},
    }};
    for (const Dice& d : kDice) {
        Register("dice " + std::string(d.name),
                 [d](benchmark::State& state) { DiceButton(state, d.button, d.opposite, d.from); });
    }
    Register("Valider", [](benchmark::State& state) { PanelClosing(state, kConfirmAttack); });
    Register("Annuler", [](benchmark::State& state) { PanelClosing(state, kCancelAttack); });
}

}  // namespace bench
