// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSession.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace session {

// The opened sheet with its history, the way a front end holds them.
struct HeroSheet {
    explicit HeroSheet(Recording recording = Recording::On) : sheet(recording) {}

    session::Sheet sheet;
    hero::HeroSession session{sheet.program};

    // A user click on a control of the sheet, through the history.
    hero::HeroSession::Clicked Click(model::ControlId control) { return session.Click(control); }
    hero::HeroSession::Clicked Click(std::string_view control) { return Click(sheet.Id(control)); }
    model::FormModel& Sheet() { return sheet.Model(); }
    std::vector<ControlSnapshot> Records() { return sheet.Snapshot(); }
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
    RandomClicker player(seed);
    for (int recorded = 0, tries = 0; recorded < actions && tries < 20 * actions; ++tries) {
        const auto next = player.Next(hero.Sheet());
        if (!next) return;
        if (hero.session.Click(*next).recorded) {
            ++recorded;
            after();
        }
    }
}

}  // namespace session
