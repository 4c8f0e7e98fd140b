// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfirmedHero.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/HeroNames.h"
#include "hero/HeroRoad.h"
#include "rules/SheetInvariants.h"
#include "rules/attack/AttackDice.h"
#include "rules/attributes/AttributeRow.h"
#include "session/HeroSheet.h"

namespace {

using hero::HeroContent;
using rules::attack::AttackDice;
using rules::race::Race;

const std::string kImpossible = "héros impossible pour cette race : ";

HeroContent AtMinima(Race race) {
    const auto& profile = rules::race::ProfileOf(race);
    std::array<int, 6> minima{};
    for (std::size_t i = 0; i < minima.size(); ++i) minima[i] = profile.attributes[i].minimum;
    return hero_test::Confirmed(race, minima);
}

class RaceBounds : public ::testing::TestWithParam<Race> {
protected:
    // The road's reason for the hero, empty when the sheet builds it; a hero built is checked
    // against every invariant of the sheet, and must be the one asked for.
    std::string Build(const HeroContent& hero) {
        std::vector<const hero::SheetAction*> road;
        const std::string reason = hero::BuildHero(hero, replay_, road);
        if (reason.empty()) {
            const auto broken = rules::CheckSheet(replay_.Model());
            EXPECT_FALSE(broken) << broken->invariant << ": " << broken->detail;
            EXPECT_EQ(hero::ContentOf(hero::Summarise(replay_.Model())), hero);
        }
        return reason;
    }
    const rules::race::RaceProfile& Profile() const { return rules::race::ProfileOf(GetParam()); }

    hero::ReplaySheet replay_;
};

// Each attribute reaches its race's maximum when the budget affords it, and never a step
// past: the road says the maximum stopped it.
TEST_P(RaceBounds, EachAttributeUpToItsMaximumAndNoFurther) {
    ASSERT_EQ(Build(AtMinima(GetParam())), "");
    EXPECT_EQ(replay_.Model().Caption(forms::form2::controls::kMagicPoints),
              std::to_string(Profile().magicPoints));
    for (std::size_t i = 0; i < rules::attributes::kAttributeRows.size(); ++i) {
        const auto& row = rules::attributes::kAttributeRows[i];
        const auto limits = Profile().attributes[i];
        const int cost = (limits.maximum - limits.minimum) / row.step * row.price;
        HeroContent atMost = AtMinima(GetParam());
        atMost.attributes[i] = limits.maximum;
        if (cost <= Profile().StartingBalance()) {
            EXPECT_EQ(Build(atMost), "") << i;
        } else {
            EXPECT_NE(Build(atMost).find("il vous reste"), std::string::npos) << i;
        }
        HeroContent past = AtMinima(GetParam());
        past.attributes[i] = limits.maximum + row.step;
        const std::string reason = Build(past);
        EXPECT_TRUE(reason.starts_with(kImpossible)) << i << ": " << reason;
        if (limits.maximum > limits.minimum && cost < Profile().StartingBalance()) {
            EXPECT_NE(reason.find("maximum de la race atteint"), std::string::npos) << reason;
        }
    }
}

// Every dice of the panel loads exactly when its cost is within the race's bounds and its
// budget: none for the Fée, whose "Attaque" is greyed.
TEST_P(RaceBounds, TheAttackWithinTheRacesCostBounds) {
    int loaded = 0;
    for (int count = rules::attack::kMinCount; count <= rules::attack::kMaxCount; ++count) {
        for (const int faces : rules::attack::kFacesLadder) {
            for (int bonus = -rules::attack::kMaxBonus; bonus <= rules::attack::kMaxBonus;
                 ++bonus) {
                const AttackDice dice{count, faces, bonus < 0 ? '-' : '+',
                                      bonus < 0 ? -bonus : bonus};
                const int cost = rules::attack::AttackCost(dice);
                HeroContent hero = AtMinima(GetParam());
                hero.attack = dice;
                // The panel never goes down to dice that would cost nothing.
                const bool allowed = cost > 0 && cost >= Profile().attackCost.minimum &&
                                     cost <= Profile().attackCost.maximum &&
                                     cost <= Profile().StartingBalance();
                const std::string reason = Build(hero);
                EXPECT_EQ(reason.empty(), allowed) << hero::DiceText(dice) << ": " << reason;
                loaded += reason.empty();
            }
        }
    }
    EXPECT_EQ(loaded > 0, GetParam() != Race::Fee);
}

// The magic takes every point of the race and not one more.
TEST_P(RaceBounds, TheMagicUpToTheRacesPoints) {
    const int points = Profile().magicPoints;
    HeroContent all = AtMinima(GetParam());
    for (int left = points, colour = 0; left > 0; ++colour) {
        all.magic[static_cast<std::size_t>(colour)] = std::min(left, forms::kMagicColumns);
        left -= forms::kMagicColumns;
    }
    EXPECT_EQ(Build(all), "");
    if (points >= 5 * forms::kMagicColumns) return;  // every box of the grid
    HeroContent more = all;
    for (int& level : more.magic) {
        if (level < forms::kMagicColumns) {
            ++level;
            break;
        }
    }
    EXPECT_NE(Build(more).find("plus aucun point de magie"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RaceBounds,
                         ::testing::Values(Race::Magicien, Race::Homme, Race::Barbare, Race::Troll,
                                           Race::Nain, Race::Elfe, Race::Voleur, Race::Fee),
                         [](const auto& info) { return std::string(hero::RaceWord(info.param)); });

}  // namespace
