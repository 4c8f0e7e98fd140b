// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/PlayFile.h"
#include "hero/PlayPart.h"
#include "session/HeroSheet.h"
#include "support/Heroes.h"

namespace play_test {
namespace {

using Json = nlohmann::ordered_json;
using session::HeroSheet;
using testing_support::HeroRecipe;

// Puts play, meaning hit points, purse, experience, gear and journal, through a hero session and
// checks that it stays apart from the hero's build. Most tests start from a sample hero clicked
// together through the session's history, and an unknown sample label throws at once. A change
// answers with a reason: an empty string means it was taken, any other text is the French refusal
// and play must be as it was. Accepted changes are followed through undo and redo, through the
// saved file's "play" object, and against the hero's code, which holds the build alone.
const HeroRecipe& Recipe(std::string_view label) {
    for (const HeroRecipe& r : testing_support::SampleHeroes()) {
        if (r.label == label) return r;
    }
    throw std::invalid_argument("no sample hero " + std::string(label));
}

// A hero built by clicks through its history, as the windows build it.
struct Played {
    // The recipe reads the sheet to decide its clicks but sends them through the session, so the
    // build lands in the history and can be undone like a player's own clicks.
    explicit Played(std::string_view label = "FinishedElfe") {
        testing_support::Build(Recipe(label), hero.sheet,
                               [this](model::ControlId id) { hero.session.Click(id); });
    }
    hero::HeroSession& session() { return hero.session; }
    // What play must never change: the sheet's records, the code, the demi-points, the actions.
    struct Build {
        std::vector<session::ControlSnapshot> records;
        std::string code;
        int demiPoints;
        std::vector<std::string> actions;
        // Defaulted, so it compares the four fields and takes in a field added later without
        // further work.
        bool operator==(const Build&) const = default;
    };
    // Takes a fresh copy of the build at each call, to be compared with one taken earlier. A hero
    // that has no code gives "none", so the comparison still works instead of failing on an empty
    // result.
    Build BuildNow() {
        const auto summary = hero.session.Summary();
        return {hero.Records(), hero::EncodeCode(summary).value_or("none"), summary.demiPoints,
                hero.DoneNames()};
    }
    HeroSheet hero;
};

// Each rule of play, with the value it is given and what it answers: a table of the bounds.
TEST(Play, RulesKeepTheirBounds) {
    struct Case {
        const char* label;
        // Returns the session's answer unchanged. The lambdas take auto&, and std::function fixes
        // the argument to a HeroSession.
        std::function<std::string(hero::HeroSession&)> change;
        std::string reasonStart;  // empty: taken
    };
    // One character past the bound: the expected refusal speaks of 500, so this line has 501. The
    // GearTooLong case captures it by reference, so it must outlive the loop that runs the cases.
    const std::string tooLong(hero::kMaxPlayLineCharacters + 1, 'a');
    // Gear indexes count from 0 while the messages count from 1: on a hero without gear,
    // RemoveGear(0) is refused as line n° 1 and EditGear(2, ...) as n° 3. The two 29 February
    // dates differ only in the year: 2028 is a leap year and 2027 is not. The byte 0xFF occurs
    // nowhere in valid UTF-8.
    const std::vector<Case> cases{
        {"HitPointsDown", [](auto& s) { return s.SetHitPoints(s.MaxHitPoints() - 1); }, ""},
        {"HitPointsToZero", [](auto& s) { return s.SetHitPoints(0); }, ""},
        {"HitPointsBelowZero", [](auto& s) { return s.SetHitPoints(-1); },
         "les points de vie vont de 0 à "},
        {"HitPointsPastMax", [](auto& s) { return s.SetHitPoints(s.MaxHitPoints() + 1); },
         "les points de vie vont de 0 à "},
        {"PurseSet", [](auto& s) { return s.SetPurse(hero::kMaxCount); }, ""},
        {"PurseNegative", [](auto& s) { return s.SetPurse(-3); },
         "la bourse ne peut pas être négative"},
        {"PursePastBound", [](auto& s) { return s.SetPurse(hero::kMaxCount + 1); },
         "la bourse ne peut pas dépasser"},
        {"ExperienceSet", [](auto& s) { return s.SetExperience(120); }, ""},
        {"ExperienceNegative", [](auto& s) { return s.SetExperience(-1); },
         "l'expérience ne peut pas être négative"},
        {"GearAdded", [](auto& s) { return s.AddGear("  Épée courte  "); }, ""},
        {"GearEmpty", [](auto& s) { return s.AddGear("   "); }, "la ligne d'équipement est vide"},
        {"GearTwoLines", [](auto& s) { return s.AddGear("corde\nlampe"); },
         "la ligne d'équipement contient un caractère de contrôle"},
        {"GearTooLong", [&](auto& s) { return s.AddGear(tooLong); },
         "la ligne d'équipement dépasse 500 caractères"},
        {"GearNotUtf8", [](auto& s) { return s.AddGear("\xff"); },
         "la ligne d'équipement n'est pas du texte UTF-8"},
        {"GearRemovedPastEnd", [](auto& s) { return s.RemoveGear(0); },
         "il n'y a pas de ligne d'équipement n° 1"},
        {"GearEditedPastEnd", [](auto& s) { return s.EditGear(2, "x"); },
         "il n'y a pas de ligne d'équipement n° 3"},
        {"JournalWritten",
         [](auto& s) {
             return s.AddToJournal("2026-12-31", "Partie du 31 décembre : le pont de Vorn");
         },
         ""},
        {"JournalLeapDay", [](auto& s) { return s.AddToJournal("2028-02-29", "x"); }, ""},
        {"JournalNoSuchDay", [](auto& s) { return s.AddToJournal("2027-02-29", "x"); },
         "la date « 2027-02-29 » n'existe pas"},
        {"JournalBadDate", [](auto& s) { return s.AddToJournal("31/12/2026", "x"); },
         "la date « 31/12/2026 » n'est pas de la forme AAAA-MM-JJ"},
        {"JournalEmpty", [](auto& s) { return s.AddToJournal("2026-12-31", ""); },
         "l'entrée du journal est vide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new hero for each case, so none sees what another left. The past-the-end gear cases
        // rely on the list being empty.
        Played hero;
        // Plain auto makes a copy, so this keeps the state from before the change whatever the
        // session does next.
        const auto before = hero.session().Play();
        const auto revision = hero.session().Revision();
        const std::string reason = c.change(hero.session());
        if (c.reasonStart.empty()) {
            EXPECT_EQ(reason, "");
            // An accepted case has to give a value that differs from the unplayed hero's. That is
            // why HitPointsDown sets the maximum less one: setting the maximum would be taken
            // without a step, and the revision would not move.
            EXPECT_NE(hero.session().Play(), before);
            EXPECT_EQ(hero.session().Revision(), revision + 1);
        } else {
            // Only the start is compared, as some messages go on with a bound that depends on the
            // hero. If the reason is shorter than expected, substr gives back what there is and
            // the comparison fails cleanly.
            EXPECT_EQ(reason.substr(0, c.reasonStart.size()), c.reasonStart) << reason;
            EXPECT_EQ(hero.session().Play(), before);
            EXPECT_EQ(hero.session().Revision(), revision);
        }
    }
}

TEST(Play, HitPointsStartFullAndFullFollowsThePointDeVie) {
    Played hero;
    auto& s = hero.session();
    // With a maximum of 1, setting 1 hit point below would leave the hero unhurt and the test
    // would show nothing.
    ASSERT_GT(s.MaxHitPoints(), 1);
    EXPECT_EQ(s.HitPoints(), s.MaxHitPoints());
    // Full hit points count as no play at all: the session answers with the maximum although the
    // play part is empty.
    EXPECT_TRUE(s.Play().Empty());
    ASSERT_EQ(s.SetHitPoints(1), "");
    EXPECT_EQ(s.HitPoints(), 1);
    // Healed to the top, the hero is unhurt again: nothing of play is left to write.
    ASSERT_EQ(s.SetHitPoints(s.MaxHitPoints()), "");
    EXPECT_TRUE(s.Play().Empty());
    // The same value again takes no step.
    const auto revision = s.Revision();
    EXPECT_EQ(s.SetHitPoints(s.MaxHitPoints()), "");
    EXPECT_EQ(s.Revision(), revision);
}

TEST(Play, UnfinishedHeroIsNotPlayed) {
    Played hero("UnfinishedBarbareWithAttack");
    const std::string why = hero.session().SetPurse(3);
    // rfind from position 0 can match only at the very start, so a result of 0 means that the
    // reason begins with these words.
    EXPECT_EQ(why.rfind("le héros n'est pas terminé : ", 0), 0u) << why;
    EXPECT_NE(why.find("demi-points à dépenser"), std::string::npos) << why;
    EXPECT_TRUE(hero.session().Play().Empty());
    // A refusal must leave nothing in the history, on the redo side included.
    EXPECT_FALSE(hero.session().CanRedo());
}

TEST(Play, GearIsAddedEditedMovedAndRemovedUpToItsBound) {
    Played hero;
    auto& s = hero.session();
    for (const char* line : {"Épée", "Corde", "Lampe"}) ASSERT_EQ(s.AddGear(line), "");
    ASSERT_EQ(s.MoveGear(2, 0), "");
    ASSERT_EQ(s.EditGear(1, "Épée longue"), "");
    ASSERT_EQ(s.RemoveGear(2), "");
    EXPECT_EQ(s.Play().gear, (std::vector<std::string>{"Lampe", "Épée longue"}));
    while (s.Play().gear.size() < hero::kMaxGearLines) ASSERT_EQ(s.AddGear("Pierre"), "");
    // The list now holds exactly the 500 lines allowed, so this is the first line refused for the
    // count and not for its text.
    EXPECT_EQ(s.AddGear("Une de trop"),
              "l'équipement a déjà 500 lignes, le plus qu'il puisse en avoir");
}

// A hundred steps of play between the sheet's own actions, all undone to the start and redone to
// the end: every step comes back in order, with its words, and the build never moves.
TEST(Play, StepsAreUndoneAndRedoneAndNeverTouchTheBuild) {
    Played hero;
    auto& s = hero.session();
    const Played::Build build = hero.BuildNow();
    const std::size_t buildSteps = s.Done().size();
    // Starts with the unplayed state, so seen is always one longer than words between turns:
    // words[k - 1] names the step that leads from seen[k - 1] to seen[k]. The undo and redo loops
    // below rely on this.
    std::vector<hero::PlayPart> seen{s.Play()};
    std::vector<std::string> words;
    for (int i = 0; i < 100; ++i) {
        // Five kinds of step in turn, twenty turns of each, so that neighbouring steps in the
        // history change different parts of play.
        switch (i % 5) {
            case 0:
                // The remainder stays between 0 and the maximum less one, so it is in range
                // whatever the hero's maximum. It may repeat: with a maximum of 5, each multiple
                // of 5 would give 0 again.
                ASSERT_EQ(s.SetHitPoints(i % s.MaxHitPoints()), "");
                words.push_back("points de vie");
                break;
            case 1:
                ASSERT_EQ(s.SetPurse(i), "");
                words.push_back("bourse");
                break;
            case 2:
                ASSERT_EQ(s.SetExperience(i * 10), "");
                words.push_back("expérience");
                break;
            case 3:
                ASSERT_EQ(s.AddGear("Objet " + std::to_string(i)), "");
                words.push_back("équipement");
                break;
            case 4:
                ASSERT_EQ(s.AddToJournal("2026-12-31", "Soir " + std::to_string(i)), "");
                words.push_back("journal");
                break;
        }
        if (seen.back() == s.Play()) {
            // A value the same as before takes no step.
            words.pop_back();
            continue;
        }
        seen.push_back(s.Play());
        EXPECT_EQ(s.UndoSaid(), words.back());
        EXPECT_EQ(hero.BuildNow(), build);
    }
    // Counts down to 1 and indexes with k - 1, because an unsigned k would wrap round instead of
    // going below 0.
    for (std::size_t k = words.size(); k > 0; --k) {
        EXPECT_EQ(s.UndoSaid(), words[k - 1]);
        ASSERT_TRUE(s.Undo());
        EXPECT_EQ(s.Play(), seen[k - 1]);
        EXPECT_EQ(hero.BuildNow(), build);
    }
    // Then the sheet's own actions come undone, as before.
    EXPECT_EQ(s.Done().size(), buildSteps);
    // Starts at 1 because seen[0] is the state already reached by undoing; the first redo must
    // lead to seen[1].
    for (std::size_t k = 1; k <= words.size(); ++k) {
        ASSERT_TRUE(s.Redo());
        EXPECT_EQ(s.Play(), seen[k]);
        EXPECT_EQ(s.UndoSaid(), words[k - 1]);
    }
    EXPECT_EQ(hero.BuildNow(), build);
    EXPECT_FALSE(s.CanRedo());
    // A new step drops what could be redone.
    ASSERT_TRUE(s.Undo());
    // The undo just before gives something to redo, without which the next check would prove
    // nothing. The purse was last set to 96, so 7 is a real change and takes a step.
    ASSERT_EQ(s.SetPurse(7), "");
    EXPECT_FALSE(s.CanRedo());
}

// A new hero starts unplayed; undone at once, the hero it replaced comes back with its play.
TEST(Play, NewHeroUndoneBringsBackThePlay) {
    Played hero;
    auto& s = hero.session();
    ASSERT_EQ(s.SetPurse(12), "");
    ASSERT_EQ(s.AddToJournal("2026-12-31", "Le pont"), "");
    const hero::PlayPart played = s.Play();
    ASSERT_TRUE(s.New());
    EXPECT_TRUE(s.Play().Empty());
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Play(), played);
    // The history from before the new hero is back too: the next undo would take away the journal
    // entry, the last step of play made then.
    EXPECT_EQ(s.UndoSaid(), "journal");
}

// What a file gives back of play, and that a code carries none of it.
TEST(Play, FileKeepsPlayAndCodeCarriesTheBuildOnly) {
    Played hero;
    auto& s = hero.session();
    // Saved before any play, as the text that the played file must match once its "play" is taken
    // out.
    const std::string unplayed = s.FileText("Aelis");
    EXPECT_FALSE(Json::parse(unplayed).contains("play"));
    ASSERT_EQ(s.SetHitPoints(1), "");
    ASSERT_EQ(s.SetPurse(42), "");
    ASSERT_EQ(s.SetExperience(300), "");
    // This line and the next put accents, guillemets and straight quotes through the file, so that
    // both UTF-8 and JSON escaping are covered.
    ASSERT_EQ(s.AddGear("Arc « elfique »"), "");
    ASSERT_EQ(s.AddGear("Flèches \"x20\""), "");
    ASSERT_EQ(s.AddToJournal("2026-12-31", "Partie du 31 décembre : le pont de Vorn"), "");
    const std::string text = s.FileText("Aelis");
    const Json file = Json::parse(text);
    // Json is the ordered kind, which keeps keys in the order they were written and compares them
    // in that order, so the expected object lists its keys as the file does.
    EXPECT_EQ(file["play"], Json::parse(R"({"hitPoints": 1, "purse": 42, "experience": 300,
        "gear": ["Arc « elfique »", "Flèches \"x20\""],
        "journal": [{"date": "2026-12-31", "text": "Partie du 31 décembre : le pont de Vorn"}]})"));
    // The same file but the play, otherwise byte for byte.
    Json without = file;
    without.erase("play");
    // The file is indented by two spaces and ends with a line end, which dump does not add. Sorted
    // keys would break this byte comparison, hence ordered_json.
    EXPECT_EQ(without.dump(2) + "\n", unplayed);

    HeroSheet other;
    ASSERT_EQ(other.session.Open(text), "");
    EXPECT_EQ(other.session.Play(), s.Play());
    EXPECT_EQ(other.session.HitPoints(), 1);
    // Saving what was opened gives the same bytes, so a round trip neither loses nor reorders
    // anything.
    EXPECT_EQ(other.session.FileText("Aelis"), text);
    EXPECT_EQ(hero::EncodeCode(other.session.Summary()), hero::EncodeCode(s.Summary()));
    // A code gives the build alone.
    ASSERT_EQ(other.session.LoadCode(*hero::EncodeCode(s.Summary())), "");
    // The sheet held a played hero until the code was loaded, so the empty play shows that the old
    // play was dropped and not kept under the new build.
    EXPECT_TRUE(other.session.Play().Empty());
    // So does a new hero.
    ASSERT_EQ(other.session.Open(text), "");
    ASSERT_TRUE(other.session.New());
    EXPECT_TRUE(other.session.Play().Empty());
}

// Every way a play part may be wrong is refused with its reason, and nothing changes.
TEST(Play, BadPlayPartsAreRefused) {
    Played hero;
    // A valid file of an unplayed hero; each case below adds its own "play" to a copy, so the play
    // part is the only thing that can be refused.
    const Json good = Json::parse(hero.session().FileText("Aelis"));
    const int max = hero.session().MaxHitPoints();
    struct Case {
        const char* label;
        Json play;
        // The whole message, unlike the table of bounds above, which checks only the start.
        std::string reason;
    };
    const std::string longLine(hero::kMaxPlayLineCharacters + 1, 'b');
    Json manyGear = Json::array();
    // The <= is meant: it makes one line more than the bound, 501 for a bound of 500. The journal
    // loop below does the same.
    for (std::size_t i = 0; i <= hero::kMaxGearLines; ++i) manyGear.push_back("x");
    Json manyEntries = Json::array();
    for (std::size_t i = 0; i <= hero::kMaxJournalEntries; ++i) {
        // Two pairs that each begin with a string become one JSON object, so each entry is an
        // object with a date and a text.
        manyEntries.push_back({{"date", "2026-12-31"}, {"text", "x"}});
    }
    const std::string kWhere = "le jeu du héros (« play ») : ";
    // The two large purses fail differently. 99999999999999999999 fits no 64-bit integer, so the
    // parser makes it a floating-point number and it is refused as not whole; it is parsed from
    // text because no C++ literal could hold it. 18446744073709551615 is the largest unsigned
    // 64-bit value, so it is whole but past the bound; read as signed it would be -1 and wrongly
    // called negative. In GearLineTwoLines, n° 2 is the character's place in the line and n° 1 the
    // line's place in the list.
    const std::vector<Case> cases{
        {"NotAnObject", Json::array(), kWhere + "ce n'est pas un objet"},
        {"HitPointsPastMax",
         {{"hitPoints", max + 1}},
         kWhere + "les points de vie vont de 0 à " + std::to_string(max)},
        {"HitPointsNegative",
         {{"hitPoints", -1}},
         kWhere + "les points de vie vont de 0 à " + std::to_string(max)},
        {"HitPointsFraction",
         {{"hitPoints", 1.5}},
         kWhere + "les points de vie (« hitPoints ») ne sont pas un nombre entier"},
        {"PurseNegative", {{"purse", -1}}, kWhere + "la bourse ne peut pas être négative"},
        {"PursePast64Bits", Json::parse(R"({"purse": 99999999999999999999})"),
         kWhere + "la bourse (« purse ») n'est pas un nombre entier"},
        {"PurseHuge",
         {{"purse", 18446744073709551615ull}},
         kWhere + "la bourse ne peut pas dépasser 999\u202f999\u202f999"},
        {"ExperienceText",
         {{"experience", "12"}},
         kWhere + "l'expérience (« experience ») n'est pas un nombre entier"},
        {"GearNotAList",
         {{"gear", "épée"}},
         kWhere + "l'équipement (« gear ») n'est pas une liste"},
        {"GearTooMany", {{"gear", manyGear}}, kWhere + "l'équipement a plus de 500 lignes"},
        {"GearLineNotText",
         {{"gear", {"a", 3}}},
         kWhere + "la ligne d'équipement n° 2 n'est pas un texte"},
        {"GearLineTooLong",
         {{"gear", {longLine}}},
         kWhere + "la ligne d'équipement dépasse 500 caractères (ligne n° 1)"},
        {"GearLineTwoLines",
         {{"gear", {"a\nb"}}},
         kWhere + "la ligne d'équipement contient un caractère de contrôle (n° 2) (ligne n° 1)"},
        {"JournalTooMany",
         {{"journal", manyEntries}},
         kWhere + "le journal a plus de 10\u202f000 entrées"},
        {"JournalEntryNoDate",
         {{"journal", {{{"text", "x"}}}}},
         kWhere + "l'entrée du journal n° 1 n'a pas de date (« date ») et de texte (« text »)"},
        {"JournalBadDate",
         {{"journal", {{{"date", "2026-13-01"}, {"text", "x"}}}}},
         kWhere + "la date « 2026-13-01 » n'existe pas (entrée n° 1)"},
        {"JournalTextTooLong",
         {{"journal", {{{"date", "2026-12-31"}, {"text", longLine}}}}},
         kWhere + "l'entrée du journal dépasse 500 caractères (entrée n° 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json file = good;
        file["play"] = c.play;
        HeroSheet other;
        // Opens another hero first, under a different name, so that a refused file which had been
        // partly taken would show in the name or in the play.
        ASSERT_EQ(other.session.Open(hero.session().FileText("Gimli")), "");
        const auto before = other.session.Play();
        EXPECT_EQ(other.session.Open(file.dump(2)), c.reason);
        EXPECT_EQ(other.session.Name(), "Gimli");
        EXPECT_EQ(other.session.Play(), before);
    }
}

TEST(Play, EveryKeyOfThePlayPartIsOptional) {
    Played hero;
    Json file = Json::parse(hero.session().FileText("Aelis"));
    file["play"] = Json::object({{"purse", 5}});
    HeroSheet other;
    // Dumped without indentation, so opening must not depend on the layout that saving uses.
    ASSERT_EQ(other.session.Open(file.dump()), "");
    EXPECT_EQ(other.session.Play().purse, 5);
    // Hit points left out of the file mean full, not zero.
    EXPECT_EQ(other.session.HitPoints(), other.session.MaxHitPoints());
    // An empty play part is no play at all: the hero saved again holds none.
    file["play"] = Json::object();
    ASSERT_EQ(other.session.Open(file.dump()), "");
    EXPECT_FALSE(Json::parse(other.session.FileText("Aelis")).contains("play"));
}

TEST(Play, DatesReadInFrench) {
    EXPECT_EQ(hero::DateInFrench("2026-12-31"), "31 décembre 2026");
    // The first of the month is written "1er"; the 31st above keeps its plain number.
    EXPECT_EQ(hero::DateInFrench("2027-08-01"), "1er août 2027");
    // Today depends on the clock, so only its form and its existence as a date can be checked.
    EXPECT_EQ(hero::CheckDate(hero::Today()), "");
}

}  // namespace
}  // namespace play_test
