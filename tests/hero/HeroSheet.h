#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSession.h"
#include "support/RandomClicks.h"
#include "support/Sheet.h"

namespace hero_testing {

// The opened sheet with its history, the way a front end holds them.
struct HeroSheet {
    testing_support::Sheet sheet;
    hero::HeroSession session{sheet.program};

    // A user click on a control of the sheet, through the history.
    hero::HeroSession::Clicked Click(std::string_view control) {
        return session.Click(sheet.Id(control));
    }
    model::FormModel& Sheet() { return sheet.Model(); }
    std::vector<testing_support::ControlSnapshot> Records() { return sheet.Snapshot(); }
    std::vector<std::string> DoneNames() const {
        std::vector<std::string> names;
        for (const hero::SheetAction* a : session.Done()) names.push_back(a->name);
        return names;
    }
};

// Clicks at random among the controls that would take a click, through the history, until
// `actions` clicks have been recorded or nothing can be clicked; calls `after` after each
// recorded one.
template <class After>
void RecordRandomActions(HeroSheet& hero, std::uint32_t seed, int actions, After after) {
    std::mt19937 random(seed);
    for (int recorded = 0, tries = 0; recorded < actions && tries < 20 * actions; ++tries) {
        const auto names = testing_support::ClickableControls(hero.sheet);
        if (names.empty()) return;
        const std::string& name =
            names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
        if (hero.Click(name).recorded) {
            ++recorded;
            after();
        }
    }
}

}  // namespace hero_testing
