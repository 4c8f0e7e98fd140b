#include "RandomSessions.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

#include "SheetSession.h"
#include "forms/Form2.h"

namespace explore {

namespace {

enum class Mood { Even, Buying, Selling };
enum class Leaning { Neither, Buys, Sells };

constexpr int kLeaningWeight = 12;
constexpr int kMoodLength = 40;  // a mood changes once in this many clicks, on average

// What a click does to the purse, by the control's name; a box leans by its own value.
Leaning LeaningOf(const model::ControlState& c) {
    static constexpr std::array<std::string_view, 10> kBuys{
        "Command3", "Command5", "Command7", "Command9", "Command25",
        "Command11", "Command17", "Command19", "Command21", "Command23"};
    static constexpr std::array<std::string_view, 11> kSells{
        "Command2", "Command4", "Command6", "Command8", "Command12", "Command10",
        "Command18", "Command20", "Command22", "Command13", "Command27"};
    if (c.Kind() == model::ControlKind::CheckBox) return c.value ? Leaning::Sells : Leaning::Buys;
    if (std::find(kBuys.begin(), kBuys.end(), c.Name()) != kBuys.end()) return Leaning::Buys;
    if (std::find(kSells.begin(), kSells.end(), c.Name()) != kSells.end()) return Leaning::Sells;
    return Leaning::Neither;
}

using forms::form2::Id;

// What a click did, read off the records before and after it.
class ReachCounter {
public:
    void Before(const model::FormModel& m, model::ControlId clicked) {
        raceOpen_ = m.Enabled(Id("Frame1"));
        trollChosen_ = m.Selected(Id("Option4"));
        panelOpen_ = m.Visible(Id("Frame6"));
        balanceZero_ = m.Caption(Id("Label12")) == "0";
        pointsZero_ = m.Caption(Id("LabelM")) == "0";
        clicked_ = clicked;
    }

    void After(const model::FormModel& m, RandomReach& reach) const {
        const bool confirm = clicked_ == Id("Command1");
        reach.confirmations += raceOpen_ && !m.Enabled(Id("Frame1"));
        reach.trollRefusals += confirm && raceOpen_ && trollChosen_;
        reach.panelOpenings += !panelOpen_ && m.Visible(Id("Frame6"));
        const bool bought = clicked_ == Id("Command23") && !m.Visible(Id("Frame6"));
        reach.attacksBought += panelOpen_ && bought;
        const bool balanceZero = m.Caption(Id("Label12")) == "0";
        reach.balanceEmptied += !balanceZero_ && balanceZero;
        reach.soldBack += balanceZero_ && !balanceZero;
        reach.pointsSpent += !pointsZero_ && m.Caption(Id("LabelM")) == "0";
    }

private:
    bool raceOpen_ = false;
    bool trollChosen_ = false;
    bool panelOpen_ = false;
    bool balanceZero_ = false;
    bool pointsZero_ = false;
    model::ControlId clicked_;
};

int Weight(Mood mood, Leaning leaning) {
    if (mood == Mood::Buying && leaning == Leaning::Buys) return kLeaningWeight;
    if (mood == Mood::Selling && leaning == Leaning::Sells) return kLeaningWeight;
    return 1;
}

}  // namespace

std::optional<rules::Violation> FirstBreak(const std::vector<std::string>& clicks,
                                           const SheetCheck& check) {
    SheetSession session;
    for (const std::string& name : clicks) {
        session.Click(name);
        if (auto broken = check(session.Sheet())) return broken;
    }
    return std::nullopt;
}

std::vector<std::string> Shrink(std::vector<std::string> clicks, const SheetCheck& check) {
    // Whatever breaks first, the reproducer only has to break something: a planted fault
    // often shows under several names along the way.
    for (std::size_t chunk = std::max<std::size_t>(clicks.size() / 2, 1); chunk >= 1;
         chunk /= 2) {
        for (std::size_t start = 0; start < clicks.size();) {
            std::vector<std::string> shorter;
            shorter.reserve(clicks.size());
            shorter.insert(shorter.end(), clicks.begin(), clicks.begin() + start);
            shorter.insert(shorter.end(),
                           clicks.begin() + std::min(start + chunk, clicks.size()), clicks.end());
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
    std::mt19937_64 random(options.seed);
    std::vector<model::ControlId> clickable;
    std::vector<int> weights;
    ReachCounter counter;
    while (result.actions < options.actions) {
        SheetSession session;
        model::FormModel& sheet = session.Sheet();
        const std::vector<model::ControlId> controls = PlayerControls(sheet);
        ++result.sessions;
        const std::uint64_t length = std::min<std::uint64_t>(
            options.actions - result.actions,
            std::uniform_int_distribution<std::uint32_t>(1, options.longestSession)(random));
        std::vector<std::string> clicks;
        Mood mood = Mood::Even;
        for (std::uint64_t i = 0; i < length; ++i) {
            if (std::uniform_int_distribution<int>(0, kMoodLength - 1)(random) == 0) {
                mood = static_cast<Mood>(std::uniform_int_distribution<int>(0, 2)(random));
            }
            clickable.clear();
            weights.clear();
            int total = 0;
            for (model::ControlId id : controls) {
                if (!sheet.AcceptsClick(id)) continue;
                clickable.push_back(id);
                total += Weight(mood, LeaningOf(sheet[id]));
                weights.push_back(total);
            }
            if (clickable.empty()) break;
            const int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
            const model::ControlId id =
                clickable[static_cast<std::size_t>(
                    std::upper_bound(weights.begin(), weights.end(), pick) - weights.begin())];
            counter.Before(sheet, id);
            session.Click(id);
            counter.After(sheet, result.reach);
            ++result.actions;
            clicks.emplace_back(sheet[id].Name());
            if (auto broken = options.check(sheet)) {
                FailingSession failure{*broken, Shrink(clicks, options.check), clicks.size()};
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
