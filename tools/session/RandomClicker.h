// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "session/Sheet.h"

namespace session {

// Every control of the sheet that a player can click, "QUITTER" aside: it ends the program.
std::vector<model::ControlId> PlayerControls(const model::FormModel& sheet);

struct ClickerOptions {
    // Moods that last a few dozen clicks: playing evenly, buying (plus buttons, boxes to tick,
    // the panel's raises, "Valider") or selling (minus buttons, ticked boxes, the panel's
    // lowering, reopening), so that sheets are spent to zero and sold back.
    bool moods = false;
    // Besides the controls that would take a click now, offers each other one with a chance of
    // one in this many, to see refused clicks too; 0 offers none of them.
    unsigned refusedOneIn = 0;
    // Controls never offered, by name.
    std::vector<std::string> leaveOut;
};

// A player who clicks at random, by a seed, among the controls of the sheet.
class RandomClicker {
public:
    explicit RandomClicker(std::uint64_t seed, ClickerOptions options = {});

    // The control to click next, or nothing when nothing is on offer.
    std::optional<model::ControlId> Next(const model::FormModel& sheet);
    // The control on offer now that `choice` picks, by its weight, whatever its size: a fuzz
    // target chooses with its input's bytes.
    std::optional<model::ControlId> Pick(const model::FormModel& sheet, std::uint64_t choice);
    // A fresh sheet starts in an even mood.
    void NewSheet() { mood_ = Mood::Even; }
    // The stream the clicker draws from, for a caller's other choices, so that one seed
    // decides a whole run.
    std::mt19937_64& Random() { return random_; }

private:
    enum class Mood { Even, Buying, Selling };

    // Puts what is on offer now in pool_ with its running weights; returns their total.
    int Offer(const model::FormModel& sheet);
    model::ControlId Chosen(int pick) const;
    const std::vector<model::ControlId>& ControlsOf(const model::FormModel& sheet);

    std::mt19937_64 random_;
    ClickerOptions options_;
    Mood mood_ = Mood::Even;
    const model::WindowDef* controlsOf_ = nullptr;
    std::vector<model::ControlId> controls_;
    std::vector<model::ControlId> pool_;
    std::vector<int> weights_;
};

// Clicks `actions` times at random, by `seed`, among the controls of the sheet that would take
// a click now, calling `after` with the control's name after each click; stops early when
// `after` returns false or nothing takes a click.
void RandomClicks(Sheet& sheet, std::uint64_t seed, int actions,
                  const std::function<bool(std::string_view)>& after);

// Runs a random session and checks the sheet's invariants after every click. Returns the
// first broken one with the click that broke it; empty when every click kept them.
std::string RandomSessionBreaks(Sheet& sheet, std::uint64_t seed, int actions);

}  // namespace session
