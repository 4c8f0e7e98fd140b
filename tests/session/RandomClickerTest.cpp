// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

struct Player {
    const char* name;
    session::ClickerOptions options;
    bool offersRefused;
};

void PrintTo(const Player& p, std::ostream* out) { *out << p.name; }

class EveryPlayer : public ::testing::TestWithParam<Player> {};

constexpr int kClicks = 1500;

// What a player offers is the sheet's own: a control that a player can click, never "QUITTER"
// nor one left out, and a refused one only when asked for; clicks refused that way change no
// record.
TEST_P(EveryPlayer, OffersOnlyWhatItIsAskedTo) {
    const Player& player = GetParam();
    session::Sheet sheet(session::Recording::Off);
    session::RandomClicker clicker(5, player.options);
    const std::vector<model::ControlId> players = session::PlayerControls(sheet.Model());
    int refused = 0;
    for (int i = 0; i < kClicks; ++i) {
        const auto id = clicker.Next(sheet.Model());
        ASSERT_TRUE(id) << "click " << i;
        const std::string name(sheet.Model()[*id].Name());
        ASSERT_NE(std::find(players.begin(), players.end(), *id), players.end()) << name;
        ASSERT_NE(*id, controls::kQuit) << name;
        for (const std::string& out : player.options.leaveOut) ASSERT_NE(name, out);
        const bool accepts = sheet.Model().AcceptsClick(*id);
        if (!player.offersRefused) {
            ASSERT_TRUE(accepts) << name << " at click " << i;
        }
        const auto before = sheet.Snapshot();
        EXPECT_EQ(sheet.Click(*id), accepts) << name;
        if (!accepts) {
            ++refused;
            EXPECT_EQ(sheet.Snapshot(), before) << "a refused click on " << name;
        }
    }
    if (player.offersRefused) {
        EXPECT_GT(refused, kClicks / 100);
    }
}

// A seed is a session: two players of the same seed click the same controls in the same order
// on two sheets, which is what lets a failing seed be replayed.
TEST_P(EveryPlayer, ASeedClicksTheSameWayTwice) {
    const Player& player = GetParam();
    session::Sheet first(session::Recording::Off), second(session::Recording::Off);
    session::RandomClicker a(11, player.options), b(11, player.options);
    for (int i = 0; i < kClicks; ++i) {
        const auto x = a.Next(first.Model());
        const auto y = b.Next(second.Model());
        ASSERT_EQ(x.has_value(), y.has_value());
        if (!x) break;
        ASSERT_EQ(x->index, y->index) << "click " << i;
        first.Click(*x);
        second.Click(*y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Players, EveryPlayer,
    ::testing::Values(
        Player{"even", {}, false}, Player{"moods", {.moods = true}, false},
        Player{"refused", {.refusedOneIn = 8}, true},
        Player{"noTroll",
               {.leaveOut = {std::string(controls::NameOf(controls::RaceOption(Race::Troll)))}},
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// A fuzzer's choice picks among what is on offer, whatever its size: every control that takes a
// click now is reached, and a choice and the same plus the number on offer pick the same one.
TEST(RandomClickerPick, ReachesEveryControlOnOfferAndWrapsAround) {
    session::Sheet sheet(session::Recording::Off);
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    session::RandomClicker clicker(0);
    std::set<std::uint16_t> accepting;
    for (model::ControlId id : session::PlayerControls(sheet.Model())) {
        if (sheet.Model().AcceptsClick(id)) accepting.insert(id.index);
    }
    ASSERT_GT(accepting.size(), 1u);
    std::set<std::uint16_t> picked;
    for (std::uint64_t choice = 0; choice < accepting.size(); ++choice) {
        const auto id = clicker.Pick(sheet.Model(), choice);
        ASSERT_TRUE(id);
        picked.insert(id->index);
        EXPECT_EQ(clicker.Pick(sheet.Model(), choice + accepting.size())->index, id->index);
    }
    EXPECT_EQ(picked, accepting);
}

}  // namespace
