// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSessions.h"

#include <algorithm>
#include <random>

#include "forms/SheetControls.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace explore {

namespace {

using namespace forms::form2::controls;

// Plays random sessions on fresh sheets until the wanted number of clicks is reached, checking the
// sheet after each click. ReachCounter compares the sheet before and after a click to count which
// situations the run came across. At the first broken check, Shrink cuts the session down by
// replaying shorter lists through FirstBreak, and the run ends. Session lengths and clicks draw on
// one random stream, so the same seed and options repeat the run.
constexpr model::ControlId kTroll = kRaceOptions[static_cast<std::size_t>(forms::Race::Troll)];

// What a click did, read off the records before and after it.
class ReachCounter {
public:
    // Has to run just before the click it describes, since After compares the sheet with what is
    // stored here.
    void Before(const model::FormModel& m, model::ControlId clicked) {
        raceOpen_ = m.Enabled(kRaceFrame);
        trollChosen_ = m.Selected(kTroll);
        panelOpen_ = m.Visible(kAttackPanel);
        balanceZero_ = m.Caption(kBalance) == "0";
        pointsZero_ = m.Caption(kMagicPoints) == "0";
        clicked_ = clicked;
    }

    void After(const model::FormModel& m, RandomReach& reach) const {
        const bool confirm = clicked_ == kConfirmRace;
        // Each condition adds 0 or 1. Here the race frame going from enabled to disabled marks a
        // confirmation, whichever control was clicked.
        reach.confirmations += raceOpen_ && !m.Enabled(kRaceFrame);
        // Counted from the click alone, on the rule that the sheet's button refuses the Troll; the
        // outcome is not examined.
        reach.trollRefusals += confirm && raceOpen_ && trollChosen_;
        reach.panelOpenings += !panelOpen_ && m.Visible(kAttackPanel);
        // A purchase shows in the panel closing on its confirm button; a click that leaves it open
        // is not counted.
        const bool bought = clicked_ == kConfirmAttack && !m.Visible(kAttackPanel);
        reach.attacksBought += panelOpen_ && bought;
        const bool balanceZero = m.Caption(kBalance) == "0";
        reach.balanceEmptied += !balanceZero_ && balanceZero;
        reach.soldBack += balanceZero_ && !balanceZero;
        reach.pointsSpent += !pointsZero_ && m.Caption(kMagicPoints) == "0";
    }

private:
    bool raceOpen_ = false;
    bool trollChosen_ = false;
    bool panelOpen_ = false;
    bool balanceZero_ = false;
    bool pointsZero_ = false;
    model::ControlId clicked_;
};

}  // namespace

// Replays on a new sheet, so no state carries over between attempts. Clicks the sheet refuses are
// passed over, which lets Shrink remove an earlier click that later ones depended on. An empty
// list checks nothing and returns nothing.
std::optional<rules::Violation> FirstBreak(const std::vector<std::string>& clicks,
                                           const SheetCheck& check) {
    session::Sheet sheet(session::Recording::Off);
    for (const std::string& name : clicks) {
        sheet.Click(name);
        if (auto broken = check(sheet.Model())) return broken;
    }
    return std::nullopt;
}

std::vector<std::string> Shrink(std::vector<std::string> clicks, const SheetCheck& check) {
    // Whatever breaks first, the reproducer only has to break something: a planted fault
    // often shows under several names along the way.
    for (std::size_t chunk = std::max<std::size_t>(clicks.size() / 2, 1); chunk >= 1; chunk /= 2) {
        // After a successful cut `start` stays put, because the following clicks have moved into
        // its place. A list of 8 clicks is tried in chunks of 4, then 2, then 1.
        for (std::size_t start = 0; start < clicks.size();) {
            std::vector<std::string> shorter;
            shorter.reserve(clicks.size());
            shorter.insert(shorter.end(), clicks.begin(), clicks.begin() + start);
            // The last chunk may be short: with 5 clicks, a chunk of 2 and a start of 4, the end
            // is held at 5.
            shorter.insert(shorter.end(), clicks.begin() + std::min(start + chunk, clicks.size()),
                           clicks.end());
            if (FirstBreak(shorter, check)) {
                clicks = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return clicks;
}

RandomResult RunRandomSessions(const RandomOptions& options) {
    RandomResult result;
    session::RandomClicker clicker(options.seed, {.moods = true});
    ReachCounter counter;
    while (result.actions < options.actions) {
        session::Sheet opened(session::Recording::Off);
        model::FormModel& sheet = opened.Model();
        // One clicker serves all sessions: its mood is reset, but its random stream runs on, so
        // sessions differ.
        clicker.NewSheet();
        ++result.sessions;
        // The last session is cut to fit: with 1000 clicks wanted, 990 done and a length of 50
        // drawn, it gets 10.
        const std::uint64_t length = std::min<std::uint64_t>(
            options.actions - result.actions, std::uniform_int_distribution<std::uint32_t>(
                                                  1, options.longestSession)(clicker.Random()));
        std::vector<std::string> clicks;
        for (std::uint64_t i = 0; i < length; ++i) {
            const std::optional<model::ControlId> id = clicker.Next(sheet);
            if (!id) break;
            counter.Before(sheet, *id);
            opened.Click(*id);
            counter.After(sheet, result.reach);
            ++result.actions;
            clicks.emplace_back(sheet[*id].Name());
            if (auto broken = options.check(sheet)) {
                FailingSession failure{*broken, Shrink(clicks, options.check), clicks.size()};
                // The shortened list may break another invariant than the session did, so the
                // violation is read again to match the clicks reported with it.
                if (auto shrunk = FirstBreak(failure.clicks, options.check)) {
                    failure.violation = *shrunk;
                }
                result.failure = std::move(failure);
                return result;
            }
        }
    }
    return result;
}

}  // namespace explore
