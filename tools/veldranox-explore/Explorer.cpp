// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explorer.h"

#include <algorithm>
#include <cstdint>

#include "StateCodec.h"
#include "rules/race/TrollByTheGameMaster.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace explore {

namespace {

// How each state was first reached, to print the shortest path to a broken one.
struct Arrival {
    // Index of the earlier state in `arrivals_`, or kRoot for the starting state.
    std::uint32_t parent;
    // Index into `actions_` of the click that led here, so an action list must fit in 16 bits; it
    // means nothing for the root.
    std::uint16_t action;
};
constexpr std::uint32_t kRoot = 0xFFFFFFFF;

// A state found but not yet expanded. The full record is kept only while it waits; afterwards its
// hash in `seen_` and its entry in `arrivals_` remain.
struct Pending {
    std::uint32_t index;
    PackedState state;
};

// Searches breadth first from the state the setup leaves, using one live sheet for all states. Run
// replays the setup and then works level by level; Expand puts a waiting state back on the sheet,
// tries each action and undoes it. A new state is recorded in `arrivals_`, checked and queued for
// the next level. Since levels are finished in order, the first arrival at a state is by a
// shortest path, which PathTo rebuilds.
class Exploration {
public:
    explicit Exploration(const ExplorePlan& plan) : plan_(plan), codec_(session_.Model()) {
        result_.name = plan.name;
        if (plan.actions.empty()) {
            actions_ = session::PlayerControls(session_.Model());
        } else {
            for (const std::string& name : plan.actions) actions_.push_back(session_.Id(name));
        }
    }

    ExploreResult Run() {
        std::vector<std::string> done;
        for (const std::string& name : plan_.setup) {
            if (name != kGameMasterTroll) {
                session_.Click(name);
            } else if (rules::race::TrollAwaitsTheGameMaster(session_.Model())) {
                // Applied only when the sheet is waiting for it; otherwise the step changes
                // nothing, yet it still goes into the recorded path.
                rules::race::ConfirmTrollForTheGameMaster(session_.Model());
            }
            done.push_back(name);
            // Checking after each setup step makes the reported path end at the very step that
            // broke the sheet.
            if (auto broken = plan_.check(session_.Model())) {
                result_.broken = BrokenState{*broken, done};
                return result_;
            }
        }
        // Covers a plan without setup, where the loop above has checked nothing.
        if (auto broken = plan_.check(session_.Model())) {
            result_.broken = BrokenState{*broken, done};
            return result_;
        }
        std::vector<Pending> level(1);
        level[0].index = Discover(kRoot, 0);
        codec_.Pack(session_.Model(), level[0].state);
        // The start must count as seen, or a click that leads back to it would be taken for a new
        // state.
        seen_.Insert(StateCodec::Hash(level[0].state));

        bool bounded = false;
        while (!level.empty() && !result_.broken) {
            // With a maxDepth of 6, levels 0 to 5 are expanded; the states of level 6 are found
            // and checked, but not clicked on.
            if (result_.depth >= plan_.maxDepth) {
                bounded = true;
                break;
            }
            std::vector<Pending> next;
            for (Pending& from : level) {
                if (!Expand(from, next)) {
                    bounded = true;
                    break;
                }
                if (result_.broken) break;
                PackedState().swap(from.state);  // the level's memory goes as it is expanded
            }
            if (bounded || result_.broken) break;
            level = std::move(next);
            // A last round that finds nothing new adds no level.
            if (!level.empty()) ++result_.depth;
        }
        result_.states = seen_.Size();
        result_.exhausted = !bounded && !result_.broken;
        return result_;
    }

private:
    std::uint32_t Discover(std::uint32_t parent, std::uint16_t action) {
        arrivals_.push_back(Arrival{parent, action});
        return static_cast<std::uint32_t>(arrivals_.size() - 1);
    }

    // Returns false when the state bound stopped the expansion.
    bool Expand(const Pending& from, std::vector<Pending>& next) {
        model::FormModel& sheet = session_.Model();
        codec_.Restore(from.state, sheet);
        // Discards the changes that Restore itself made, so that the next TakeChanged lists only
        // what the click touched.
        sheet.TakeChanged();
        for (std::size_t a = 0; a < actions_.size(); ++a) {
            if (!sheet.AcceptsClick(actions_[a])) continue;
            session_.Click(actions_[a]);
            ++result_.transitions;
            // Only what the click changed differs from the state it started from.
            const std::vector<model::ControlId> changed = sheet.TakeChanged();
            packed_ = from.state;
            codec_.Repack(sheet, changed, packed_);
            if (seen_.Insert(StateCodec::Hash(packed_))) {
                const std::uint32_t index = Discover(from.index, static_cast<std::uint16_t>(a));
                if (auto broken = plan_.check(sheet)) {
                    result_.states = seen_.Size();
                    result_.depth += 1;  // the broken state lies on the level being found
                    result_.broken = BrokenState{*broken, PathTo(index)};
                    return true;
                }
                next.push_back(Pending{index, packed_});
                if (seen_.Size() >= plan_.maxStates) {
                    result_.states = seen_.Size();
                    return false;
                }
            }
            // Puts back only the controls this click changed, which is enough because the rest
            // still hold the values of `from`. The list is then emptied again for the next action.
            codec_.Restore(from.state, sheet, changed);
            sheet.TakeChanged();
        }
        return true;
    }

    std::vector<std::string> PathTo(std::uint32_t index) {
        std::vector<std::string> clicks;
        // Stops at the root, which no click reached. If state 4 came from state 2 by action 1, and
        // state 2 from the root by action 3, this collects 1, 3 and the reversal gives 3, 1.
        for (std::uint32_t i = index; arrivals_[i].parent != kRoot; i = arrivals_[i].parent) {
            clicks.emplace_back(session_.Model()[actions_[arrivals_[i].action]].Name());
        }
        std::reverse(clicks.begin(), clicks.end());
        clicks.insert(clicks.begin(), plan_.setup.begin(), plan_.setup.end());
        return clicks;
    }

    // Held by reference: the plan must outlive the exploration.
    const ExplorePlan& plan_;
    // Must stay declared before `codec_`, which is built from this sheet's model.
    session::Sheet session_{session::Recording::Off};
    StateCodec codec_;
    std::vector<model::ControlId> actions_;
    SeenStates seen_;
    std::vector<Arrival> arrivals_;
    PackedState packed_;
    ExploreResult result_;
};

}  // namespace

ExploreResult Explore(const ExplorePlan& plan) { return Exploration(plan).Run(); }

}  // namespace explore
