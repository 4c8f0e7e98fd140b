// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "forms/SheetControls.h"
#include "hero/SheetActions.h"
#include "rules/magic/MagicGrid.h"
#include "session/HeroSheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

// Each action is found back by its name, and each click by its control, so no two share
// either; the program's own step leads to the click whose work it does, which is another.
TEST(SheetActions, NamesAndControlsLeadBackToTheirAction) {
    for (const hero::SheetAction& a : hero::SheetActions()) {
        EXPECT_EQ(hero::ActionNamed(a.name), &a) << a.name;
        if (!a.step) {
            EXPECT_EQ(hero::ActionOf(a.control), &a) << a.name;
        }
    }
    const hero::SheetAction& troll = hero::TrollConfirmedAction();
    EXPECT_EQ(troll.name, "valider-troll");
    ASSERT_NE(troll.step, nullptr);
    EXPECT_EQ(hero::ActionOf(troll.control), hero::ActionNamed("valider-race"));
    EXPECT_EQ(hero::ActionNamed("plus Force")->control,
              controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(hero::ActionNamed("magie Vert 5")->control, Box(MagicColour::Vert, 5));
    EXPECT_EQ(hero::ActionNamed("race Fee")->control, controls::RaceOption(Race::Fee));
    EXPECT_EQ(hero::ActionNamed("QUITTER"), nullptr);
    EXPECT_EQ(hero::ActionOf(controls::kQuit), nullptr);
}

// What the player is told of an action tells it apart from every other, in the sheet's words.
TEST(SheetActions, ToldApartInThePlayersWords) {
    std::set<std::string> said;
    for (const hero::SheetAction& a : hero::SheetActions()) {
        EXPECT_TRUE(said.insert(a.said).second) << a.name << " is told as another: " << a.said;
    }
    EXPECT_EQ(hero::ActionNamed("plus PointDeVie")->said, "+ Point De Vie");
    EXPECT_EQ(hero::ActionNamed("race Fee")->said, "race Fée");
    EXPECT_EQ(hero::ActionNamed("magie Blanc 2")->said, "Blanc niveau 2");
    EXPECT_EQ(hero::ActionNamed("valider-race")->said, "valider la race");
}

// Every control that ever takes a player's click in long random sessions, "QUITTER" aside,
// has an action, and every action's control is one of them: the table is the sheet's
// clickable controls, no more, no less.
TEST(SheetActions, CoverExactlyTheControlsThePlayerCanClick) {
    std::set<std::string> clickable;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        session::Sheet sheet;
        const auto collect = [&] {
            for (const model::ControlId id : session::PlayerControls(sheet.Model())) {
                if (sheet.Model().AcceptsClick(id)) clickable.emplace(sheet.Model()[id].Name());
            }
        };
        collect();
        session::RandomClicks(sheet, seed, 400, [&](std::string_view) {
            collect();
            return true;
        });
    }
    std::set<std::string> named;
    for (const hero::SheetAction& a : hero::SheetActions()) {
        named.emplace(forms::form2::kControls[a.control.index].name);
    }
    EXPECT_EQ(clickable, named);
}

}  // namespace
