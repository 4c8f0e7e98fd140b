// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RandomClicker.h"

#include <algorithm>
#include <array>

#include "forms/SheetControls.h"

namespace session {

namespace {

namespace sheet = forms::form2::controls;

enum class Leaning { Neither, Buys, Sells };

constexpr int kLeaningWeight = 12;
constexpr int kMoodLength = 40;  // a mood changes once in this many clicks, on average

// The names of one button of every attribute's row and of some of the panel's, to know a
// control by its name whatever window it is on.
template <std::size_t N>
constexpr auto NamesOf(model::ControlId sheet::AttributeControls::*button,
                       const model::ControlId (&panel)[N]) {
    std::array<std::string_view, forms::kAttributeCount + N> names{};
    std::size_t at = 0;
    for (const auto& row : sheet::kAttributeControls) names[at++] = sheet::NameOf(row.*button);
    for (const model::ControlId id : panel) names[at++] = sheet::NameOf(id);
    return names;
}

// The plus buttons, the panel's raises and "Valider" buy; the minus buttons, the panel's
// lowering and its reopening, which gives the attack's cost back, sell.
constexpr auto kBuys =
    NamesOf(&sheet::AttributeControls::plus,
            {sheet::kCountUp, sheet::kFacesUp, sheet::kBonusUp, sheet::kConfirmAttack});
constexpr auto kSells = NamesOf(&sheet::AttributeControls::minus,
                                {sheet::kCountDown, sheet::kFacesDown, sheet::kBonusDown,
                                 sheet::kAttack, sheet::kCancelAttack});
constexpr std::string_view kQuitter = sheet::NameOf(sheet::kQuit);

// What a click does to the purse, by the control's name; a box leans by its own value.
Leaning LeaningOf(const model::ControlState& c) {
    if (c.Kind() == model::ControlKind::CheckBox) return c.value ? Leaning::Sells : Leaning::Buys;
    if (std::find(kBuys.begin(), kBuys.end(), c.Name()) != kBuys.end()) return Leaning::Buys;
    if (std::find(kSells.begin(), kSells.end(), c.Name()) != kSells.end()) return Leaning::Sells;
    return Leaning::Neither;
}

}  // namespace

std::vector<model::ControlId> PlayerControls(const model::FormModel& sheet) {
    std::vector<model::ControlId> ids;
    for (std::size_t i = 0; i < sheet.Controls().size(); ++i) {
        const model::ControlState& c = sheet.Controls()[i];
        if (model::TakesClicks(c.Kind()) && c.Name() != kQuitter) {
            ids.push_back(model::ControlId{static_cast<std::uint16_t>(i)});
        }
    }
    return ids;
}

RandomClicker::RandomClicker(std::uint64_t seed, ClickerOptions options)
    : random_(seed), options_(std::move(options)) {}

std::optional<model::ControlId> RandomClicker::Next(const model::FormModel& sheet) {
    const int total = Offer(sheet);
    if (total == 0) return std::nullopt;
    return Chosen(std::uniform_int_distribution<int>(0, total - 1)(random_));
}

std::optional<model::ControlId> RandomClicker::Pick(const model::FormModel& sheet,
                                                    std::uint64_t choice) {
    const int total = Offer(sheet);
    if (total == 0) return std::nullopt;
    return Chosen(static_cast<int>(choice % static_cast<std::uint64_t>(total)));
}

int RandomClicker::Offer(const model::FormModel& sheet) {
    // The order of the draws is part of what a seed means: the mood first, then the refused
    // controls one by one, then the pick.
    if (options_.moods && std::uniform_int_distribution<int>(0, kMoodLength - 1)(random_) == 0) {
        mood_ = static_cast<Mood>(std::uniform_int_distribution<int>(0, 2)(random_));
    }
    pool_.clear();
    weights_.clear();
    int total = 0;
    for (model::ControlId id : ControlsOf(sheet)) {
        int weight = 1;
        if (sheet.AcceptsClick(id)) {
            const Leaning leaning = LeaningOf(sheet[id]);
            if ((mood_ == Mood::Buying && leaning == Leaning::Buys) ||
                (mood_ == Mood::Selling && leaning == Leaning::Sells)) {
                weight = kLeaningWeight;
            }
        } else if (options_.refusedOneIn == 0 || random_() % options_.refusedOneIn != 0) {
            continue;
        }
        pool_.push_back(id);
        total += weight;
        weights_.push_back(total);
    }
    return total;
}

model::ControlId RandomClicker::Chosen(int pick) const {
    const auto at = std::upper_bound(weights_.begin(), weights_.end(), pick) - weights_.begin();
    return pool_[static_cast<std::size_t>(at)];
}

const std::vector<model::ControlId>& RandomClicker::ControlsOf(const model::FormModel& sheet) {
    // Every sheet of a run has the same controls: they are listed once.
    if (controlsOf_ != sheet.Window().def) {
        controlsOf_ = sheet.Window().def;
        controls_ = PlayerControls(sheet);
        std::erase_if(controls_, [&](model::ControlId id) {
            return std::find(options_.leaveOut.begin(), options_.leaveOut.end(),
                             sheet[id].Name()) != options_.leaveOut.end();
        });
    }
    return controls_;
}

void RandomClicks(Sheet& sheet, std::uint64_t seed, int actions,
                  const std::function<bool(std::string_view)>& after) {
    RandomClicker clicker(seed);
    for (int i = 0; i < actions; ++i) {
        const auto id = clicker.Next(sheet.Model());
        if (!id) return;
        sheet.Click(*id);
        if (!after(sheet.Model()[*id].Name())) return;
    }
}

std::string RandomSessionBreaks(Sheet& sheet, std::uint64_t seed, int actions) {
    std::string broken;
    int done = 0;
    RandomClicks(sheet, seed, actions, [&](std::string_view name) {
        ++done;
        broken = BrokenInvariant(sheet.Model());
        if (!broken.empty()) {
            broken = "click " + std::to_string(done) + " on " + std::string(name) + ": " + broken;
        }
        return broken.empty();
    });
    return broken;
}

}  // namespace session
