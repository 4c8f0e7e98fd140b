// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ConfirmedHero.h"
#include "forms/SheetControls.h"
#include "hero/CodeAlphabet.h"
#include "hero/CodeCheck.h"
#include "hero/HeroCode.h"
#include "rules/SheetInvariants.h"
#include "rules/magic/MagicGrid.h"
#include "session/HeroSheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using rules::magic::Box;
using rules::magic::MagicColour;

using hero::HeroContent;
using hero_test::Confirmed;
using rules::attack::AttackDice;
using rules::race::Race;
using session::HeroSheet;
using session::RecordRandomActions;
using Records = std::vector<session::ControlSnapshot>;

class RandomHeroes : public ::testing::TestWithParam<std::uint32_t> {};

// Every hero that a random session reaches, confirmed or not, has a code, and that code
// loads on a fresh sheet to the same race, values, attack, levels, balance and magic points.
TEST_P(RandomHeroes, EveryReachedHeroLoadsBackFromItsCode) {
    HeroSheet player;
    int confirmed = 0;
    RecordRandomActions(player, GetParam(), 150, [&] {
        const hero::HeroSummary summary = player.session.Summary();
        const auto code = hero::EncodeCode(summary);
        ASSERT_TRUE(code.has_value()) << "no code after " << player.session.Done().size();
        HeroSheet loaded;
        ASSERT_EQ(loaded.session.LoadCode(*code), "") << *code;
        ASSERT_EQ(loaded.session.Summary(), summary) << *code;
        EXPECT_EQ(hero::EncodeCode(loaded.session.Summary()), code);
        confirmed += summary.raceConfirmed;
    });
    EXPECT_GT(confirmed, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHeroes, ::testing::Range<std::uint32_t>(1, 41));

// The code of any number of nine symbols, its check made right.
std::string CodeOfNumber(std::uint64_t number) {
    std::vector<int> values{*hero::ValueOfSymbol(hero::kCodeVersion)};
    for (int i = 8; i >= 0; --i) values.push_back(static_cast<int>((number >> (5 * i)) & 31));
    values.push_back(hero::CheckValue(values));
    std::string code;
    for (const int v : values) code += hero::SymbolOf(v);
    return code;
}

// Every number reads as some hero: the sheet either builds it, and then its code is the one
// loaded, or refuses it as impossible for its race; nothing else, whatever the number.
TEST(LoadCode, AnyNumberLoadsOrIsRefusedAsImpossible) {
    std::mt19937_64 random(20);
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        // Small numbers too, where the races' poorest heroes are.
        const int bits = std::uniform_int_distribution<int>(3, 45)(random);
        const std::uint64_t number = random() >> (64 - bits);
        const std::string code = CodeOfNumber(number);
        HeroSheet hero;
        const std::string reason = hero.session.LoadCode(code);
        if (reason.empty()) {
            ++loaded;
            const auto again = hero::EncodeCode(hero.session.Summary());
            ASSERT_TRUE(again.has_value()) << code;
            std::string bare;
            for (const char c : *again) {
                if (c != '-') bare += c;
            }
            EXPECT_EQ(bare, code);
        } else {
            EXPECT_TRUE(reason.starts_with("héros impossible pour cette race : "))
                << code << ": " << reason;
        }
    }
    EXPECT_GT(loaded, 100);
}

HeroContent GuideElfe() {
    return HeroContent{.race = Race::Elfe,
                       .confirmed = true,
                       .attributes = {4, 4, 6, 20, 4, 36},
                       .attack = AttackDice{1, 12, '+', 3},
                       .magic = {2, 0, 0, 0, 3}};
}

std::vector<std::string> Repeated(const std::string& name, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

// A loaded hero's history is its road: race, confirmation, the attack bought in the panel,
// the attributes step by step and the boxes row by row; undo and the hero file then work on
// it as on any other history.
TEST(LoadCode, HistoryIsTheRoadAndWorksAsAnyOther) {
    HeroSheet hero;
    ASSERT_EQ(hero.session.LoadCode(*hero::EncodeContent(GuideElfe())), "");
    std::vector<std::string> road{"race Elfe", "valider-race", "attaque"};
    for (const auto& part :
         {Repeated("des faces +", 4), Repeated("des bonus +", 3), Repeated("valider-attaque", 1),
          Repeated("plus PointDeVie", 3), Repeated("plus Force", 3), Repeated("plus Endurance", 5),
          Repeated("plus Initiative", 10), Repeated("plus Vitesse", 2),
          Repeated("plus Chance", 18)}) {
        road.insert(road.end(), part.begin(), part.end());
    }
    for (const char* box :
         {"magie Blanc 1", "magie Blanc 2", "magie Vert 1", "magie Vert 2", "magie Vert 3"}) {
        road.emplace_back(box);
    }
    EXPECT_EQ(hero.DoneNames(), road);
    EXPECT_TRUE(hero.session.Summary().finished);
    EXPECT_FALSE(hero.session.CanRedo());
    EXPECT_EQ(hero.session.Name(), "");
    EXPECT_TRUE(hero.session.Unsaved());

    // The same hero built by hand holds the same records.
    HeroSheet byHand;
    for (const std::string& action : road) {
        ASSERT_TRUE(byHand.session.Click(hero::ActionNamed(action)->control).recorded) << action;
    }
    EXPECT_EQ(hero.Records(), byHand.Records());

    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.session.Summary().magic[4].level, 2);
    ASSERT_TRUE(hero.session.Redo());
    const std::string file = hero.session.FileText("Aelis");
    HeroSheet opened;
    ASSERT_EQ(opened.session.Open(file), "");
    EXPECT_EQ(opened.Records(), hero.Records());
}

// Loading before "OK" opens the sheet with the hero, as a hero file does.
TEST(LoadCode, BeforeTheSheetOpensItWithTheHero) {
    session::RecordingHost host;
    rules::shell::Program program(host);
    program.Start();
    hero::HeroSession session(program);
    ASSERT_EQ(session.LoadCode(*hero::EncodeContent(GuideElfe())), "");
    ASSERT_NE(session.Sheet(), nullptr);
    EXPECT_EQ(program.Front(), session.Sheet());
    EXPECT_EQ(hero::ContentOf(hero::Summarise(*session.Sheet())), GuideElfe());
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1", "show Form2", "unload Form1"}));
}

// A confirmed Troll's code gives the sheet that the game master's confirmation leaves, the
// same flags as any race's confirmation, with every invariant kept; its history undoes, redoes
// and is kept by its file. The sheet's own button still refuses a selected Troll with its
// message, and a Troll selected but not confirmed loads as it always did.
TEST(LoadCode, TheConfirmedTrollLoadsAsTheGameMasterLeavesIt) {
    HeroSheet loaded;
    ASSERT_EQ(loaded.session.LoadCode("1000-0000-0B8"), "");
    EXPECT_EQ(loaded.DoneNames(), (std::vector<std::string>{"race Troll", "valider-troll"}));
    EXPECT_FALSE(rules::CheckSheet(loaded.Sheet()).has_value());

    HeroSheet byHand;
    byHand.Click(controls::RaceOption(Race::Troll));
    EXPECT_FALSE(byHand.Click(controls::kConfirmRace).recorded);
    EXPECT_EQ(byHand.sheet.host.messages.size(), 1u);
    ASSERT_TRUE(byHand.session.TakeStep(hero::TrollConfirmedAction()));
    EXPECT_EQ(byHand.Records(), loaded.Records());

    HeroSheet barbare;
    barbare.Click(controls::RaceOption(Race::Barbare));
    barbare.Click(controls::kConfirmRace);
    for (model::ControlId id : {controls::kRaceFrame, controls::kSheetFrame, controls::kMagicFrame,
                                controls::kMagicPoints, controls::kBalance, controls::kAttack}) {
        EXPECT_EQ(loaded.Sheet()[id].enabled, barbare.Sheet()[id].enabled) << controls::NameOf(id);
        EXPECT_EQ(loaded.Sheet()[id].visible, barbare.Sheet()[id].visible) << controls::NameOf(id);
        EXPECT_EQ(loaded.Sheet()[id].caption, barbare.Sheet()[id].caption) << controls::NameOf(id);
    }

    const auto confirmed = loaded.Records();
    ASSERT_TRUE(loaded.session.Undo());
    EXPECT_FALSE(loaded.Sheet().Visible(controls::kSheetFrame));
    EXPECT_TRUE(loaded.Sheet().Enabled(controls::kRaceFrame));
    ASSERT_TRUE(loaded.session.Redo());
    EXPECT_EQ(loaded.Records(), confirmed);
    HeroSheet opened;
    ASSERT_EQ(opened.session.Open(loaded.session.FileText("Grok")), "");
    EXPECT_EQ(opened.Records(), confirmed);

    HeroSheet selected;
    ASSERT_EQ(selected.session.LoadCode("1000-0000-03M"), "");
    EXPECT_EQ(selected.DoneNames(), (std::vector<std::string>{"race Troll"}));
    EXPECT_FALSE(selected.Sheet().Visible(controls::kSheetFrame));
    EXPECT_FALSE(selected.session.Summary().raceConfirmed);
}

// The game master's step is offered only to a Troll selected and not yet confirmed.
TEST(LoadCode, TheGameMastersStepOnlyForASelectedTroll) {
    HeroSheet hero;
    EXPECT_FALSE(hero.session.TakeStep(hero::TrollConfirmedAction()));
    hero.Click(controls::RaceOption(Race::Troll));
    ASSERT_TRUE(hero.session.TakeStep(hero::TrollConfirmedAction()));
    const auto records = hero.Records();
    EXPECT_FALSE(hero.session.TakeStep(hero::TrollConfirmedAction()));
    EXPECT_EQ(hero.Records(), records);
    EXPECT_FALSE(hero.session.TakeStep(*hero::ActionNamed("plus Force")));
    EXPECT_EQ(hero.DoneNames(), (std::vector<std::string>{"race Troll", "valider-troll"}));
}

struct Refusal {
    const char* name;
    std::string code;
    std::string reason;
};
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

std::string CodeOf(const HeroContent& hero) { return *hero::EncodeContent(hero); }

class RefusedCode : public ::testing::TestWithParam<Refusal> {};

// A code whose hero the sheet refuses, or that does not read, is refused with its French
// reason, and the hero on the sheet, its history and its name stay as they were.
TEST_P(RefusedCode, IsRefusedAndChangesNothing) {
    HeroSheet hero;
    for (model::ControlId c :
         {controls::RaceOption(Race::Magicien), controls::kConfirmRace,
          controls::ControlsOf(Attribute::PointDeVie).plus, Box(MagicColour::Blanc, 1),
          controls::kAttack, controls::ControlsOf(Attribute::PointDeVie).minus}) {
        hero.Click(c);
    }
    hero.session.Undo();
    hero.session.MarkSaved("Merlin");
    const Records records = hero.Records();
    const auto done = hero.DoneNames();
    const auto undone = hero.session.Undone().size();
    const auto revision = hero.session.Revision();
    hero.Sheet().TakeChanged();

    EXPECT_EQ(hero.session.LoadCode(GetParam().code), GetParam().reason);
    EXPECT_EQ(hero.Records(), records);
    EXPECT_TRUE(hero.Sheet().TakeChanged().empty());
    EXPECT_EQ(hero.DoneNames(), done);
    EXPECT_EQ(hero.session.Undone().size(), undone);
    EXPECT_EQ(hero.session.Revision(), revision);
    EXPECT_EQ(hero.session.Name(), "Merlin");
    EXPECT_FALSE(hero.session.Unsaved());
}

const std::string kImpossible = "héros impossible pour cette race : ";

INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedCode,
    ::testing::Values(
        Refusal{"FeeWithAttack",
                CodeOf(Confirmed(Race::Fee, {0, 0, 1, 0, 10, 72}, AttackDice{1, 4, '+', 0})),
                kImpossible + "Fée avec l'attaque 1D4+0, le bouton « Attaque » est grisé"},
        Refusal{"AttackAboveTheRace",
                CodeOf(Confirmed(Race::Voleur, {1, 1, 1, 0, 2, 0}, AttackDice{4, 20, '+', 5})),
                kImpossible + "Voleur/Voleuse avec l'attaque 4D20+5, coût trop élevé : 94 "
                              "demi-points pour un maximum de 11, pas assez de demi-points : "
                              "il vous reste 83 demi-points pour un coût de 94"},
        Refusal{"AttackBelowTheRace",
                CodeOf(Confirmed(Race::Barbare, {3, 2, 3, 0, 1, 0}, AttackDice{1, 6, '+', 0})),
                kImpossible + "Barbare avec l'attaque 1D6+0, coût trop bas : 7 demi-points "
                              "pour un minimum de 15"},
        Refusal{"DiceThatCostNothing",
                CodeOf(Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{1, 4, '-', 3})),
                kImpossible + "Homme/Femme avec l'attaque 1D4-3, la fiche ne descend pas "
                              "jusqu'à ces dés, qui ne coûteraient rien"},
        Refusal{"ChancePastTheMaximum", CodeOf(Confirmed(Race::Elfe, {1, 1, 1, 0, 2, 52})),
                kImpossible + "Elfe avec Chance au-delà de 50, maximum de la race atteint : 50"},
        Refusal{"MoreThanTheBalance", CodeOf(Confirmed(Race::Homme, {7, 8, 8, 46, 8, 42})),
                kImpossible + "Homme/Femme avec Vitesse au-delà de 7, il vous reste 0 "
                              "demi-point"},
        Refusal{"MoreMagicThanThePoints",
                CodeOf(Confirmed(Race::Nain, {3, 2, 2, 0, 1, 0}, {}, {3, 3, 0, 0, 0})),
                kImpossible + "Nain/Naine avec Bleu au niveau 3, plus aucun point de magie"},
        Refusal{"MagicPastTheBalance",
                CodeOf(Confirmed(Race::Voleur, {4, 7, 9, 54, 10, 16}, {}, {0, 0, 1, 0, 0})),
                kImpossible + "Voleur/Voleuse avec Noir au niveau 1, plus aucun demi-point"},
        Refusal{"Miscopied", "1B8D-1BG6-WX8",
                "code mal recopié : le 11e signe semble faux : « 8 »"},
        Refusal{"NoCodeAtAll", "bonjour",
                "code mal recopié : « u » ne peut pas figurer dans un code"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
