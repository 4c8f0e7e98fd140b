// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "forms/SheetControls.h"
#include "hero/ChangeSaid.h"
#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "rules/magic/MagicGrid.h"
#include "session/HeroSheet.h"
#include "support/TempFolder.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using session::HeroSheet;
using session::RecordRandomActions;
using Records = std::vector<session::ControlSnapshot>;

class RandomHistory : public ::testing::TestWithParam<std::uint32_t> {};

// After n actions and k undos the sheet holds what it held after n - k actions, and k redos
// bring back what it held after n; a new action then drops what was left to redo.
TEST_P(RandomHistory, UndoGoesBackAndRedoForwardAlongTheRecords) {
    HeroSheet hero;
    std::vector<Records> after{hero.Records()};  // after[i]: the records after i actions
    RecordRandomActions(hero, GetParam(), 60, [&] { after.push_back(hero.Records()); });
    const std::size_t n = after.size() - 1;
    ASSERT_GT(n, 20u);
    ASSERT_EQ(hero.session.Done().size(), n);

    std::mt19937 random(GetParam());
    const std::size_t k = std::uniform_int_distribution<std::size_t>(1, n)(random);
    for (std::size_t i = 1; i <= k; ++i) {
        ASSERT_TRUE(hero.session.Undo());
        ASSERT_EQ(hero.Records(), after[n - i]) << "after " << i << " undos of " << n;
    }
    for (std::size_t i = 1; i <= k; ++i) {
        ASSERT_TRUE(hero.session.Redo());
        ASSERT_EQ(hero.Records(), after[n - k + i]) << "after " << i << " redos";
    }
    EXPECT_FALSE(hero.session.Redo());
    EXPECT_EQ(hero.Records(), after[n]);

    const std::size_t back = std::min<std::size_t>(k, 3);
    for (std::size_t i = 0; i < back; ++i) hero.session.Undo();
    RecordRandomActions(hero, GetParam() + 1000, 1, [] {});
    EXPECT_FALSE(hero.session.CanRedo());
    EXPECT_EQ(hero.session.Done().size(), n - back + 1);
}

// A hero saved and opened again on another program's sheet holds the same records and the
// same history.
TEST_P(RandomHistory, SavedAndOpenedAgainGivesTheSameRecords) {
    HeroSheet hero;
    RecordRandomActions(hero, GetParam(), 80, [] {});
    const std::string text = hero.session.FileText("Aelis");

    HeroSheet other;
    ASSERT_EQ(other.session.Open(text), "");
    EXPECT_EQ(other.Records(), hero.Records());
    EXPECT_EQ(other.DoneNames(), hero.DoneNames());
    EXPECT_EQ(other.session.Name(), "Aelis");
    EXPECT_FALSE(other.session.Unsaved());
    EXPECT_EQ(other.session.FileText("Aelis"), text);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, ::testing::Range<std::uint32_t>(1, 13));

// Undoes down to `point`, checking the records against `after` (the records after each number
// of actions) at every 97th point and around every checkpoint.
void UndoCheckingRecords(HeroSheet& hero, const std::vector<Records>& after, std::size_t point) {
    constexpr std::size_t kEvery = hero::HeroSession::kCheckpointEvery;
    while (hero.session.Done().size() > point) {
        ASSERT_TRUE(hero.session.Undo());
        const std::size_t done = hero.session.Done().size();
        if (done % 97 == 0 || done % kEvery < 2 || done % kEvery == kEvery - 1) {
            ASSERT_EQ(hero.Records(), after[done]) << "at " << done << " actions";
        }
    }
}

// Undo rebuilds the sheet from checkpoints: across several of them, after a new action cuts
// the history short below one, and after the history grows past it again, every undo gives
// the records the sheet held at that point.
TEST(History, UndoAcrossCheckpointsGivesTheRecordsOfEachPoint) {
    constexpr std::size_t kEvery = hero::HeroSession::kCheckpointEvery;
    HeroSheet hero(session::Recording::Off);
    std::vector<Records> after{hero.Records()};
    RecordRandomActions(hero, 7, 2 * kEvery + 100, [&] { after.push_back(hero.Records()); });
    ASSERT_EQ(hero.session.Done().size(), 2 * kEvery + 100);
    UndoCheckingRecords(hero, after, kEvery - 50);
    // A new action drops the history past it, and the checkpoints with it.
    after.resize(hero.session.Done().size() + 1);
    RecordRandomActions(hero, 8, kEvery + 60, [&] { after.push_back(hero.Records()); });
    ASSERT_EQ(hero.session.Done().size(), 2 * kEvery + 10);
    UndoCheckingRecords(hero, after, 0);
    EXPECT_FALSE(hero.session.CanUndo());
}

// An opened file's replay leaves its checkpoints behind: undo from there gives the records of
// each point too, after a second file replaced the first and after new actions past them.
TEST(History, UndoAfterOpeningGivesTheRecordsOfEachPoint) {
    constexpr std::size_t kEvery = hero::HeroSession::kCheckpointEvery;
    HeroSheet source(session::Recording::Off);
    std::vector<Records> after{source.Records()};
    RecordRandomActions(source, 11, 3 * kEvery + 5, [&] { after.push_back(source.Records()); });
    ASSERT_EQ(source.session.Done().size(), 3 * kEvery + 5);
    HeroSheet other(session::Recording::Off);
    RecordRandomActions(other, 12, 2 * kEvery, [] {});

    HeroSheet hero(session::Recording::Off);
    ASSERT_EQ(hero.session.Open(other.session.FileText("")), "");
    ASSERT_EQ(hero.session.Open(source.session.FileText("")), "");
    UndoCheckingRecords(hero, after, 2 * kEvery - 3);
    after.resize(hero.session.Done().size() + 1);
    RecordRandomActions(hero, 13, kEvery + 20, [&] { after.push_back(hero.Records()); });
    UndoCheckingRecords(hero, after, 0);
}

// A long random session, saved, written whole, read back within the files' bound and opened
// on another sheet: nothing is refused and the sheet is the same.
TEST(History, TwoHundredThousandActionsSaveAndOpenAgain) {
    HeroSheet hero(session::Recording::Off);
    RecordRandomActions(hero, 23, 200'000, [] {});
    ASSERT_EQ(hero.session.Done().size(), 200'000u);
    testing_support::TempFolder folder;
    const std::string path = folder.File("long.veldranox");
    ASSERT_EQ(hero::WriteFileAtomically(path, hero.session.FileText("Aelis")), "");
    std::string bytes;
    ASSERT_EQ(hero::ReadFileBounded(path, hero::kMaxFileBytes, bytes), "");

    HeroSheet other(session::Recording::Off);
    ASSERT_EQ(other.session.Open(bytes), "");
    EXPECT_EQ(other.Records(), hero.Records());
    EXPECT_EQ(other.session.Done().size(), 200'000u);
}

// The longest history a file is written with, of the action with the longest name, still
// fits the bound that opening a file sets.
TEST(History, TheLongestFileWrittenOpens) {
    const hero::SheetAction* longest = nullptr;
    for (const hero::SheetAction& a : hero::SheetActions()) {
        if (!longest || a.name.size() > longest->name.size()) longest = &a;
    }
    ASSERT_NE(longest, nullptr);
    const std::vector<const hero::SheetAction*> actions(hero::HeroSession::kMaxFileActions,
                                                        longest);
    HeroSheet hero(session::Recording::Off);
    const std::string text = hero::HeroFileText(std::string(200, 'n'), std::string(2000, 'm'),
                                                actions, hero.session.Summary());
    EXPECT_LE(text.size(), hero::kMaxFileBytes);
}

struct NoTraceCase {
    const char* name;
    std::vector<model::ControlId> before;  // clicks that set the scene, recorded or not
    model::ControlId click;
};

class NoTrace : public ::testing::TestWithParam<NoTraceCase> {};

// A click that leaves every record as it was is not an action.
TEST_P(NoTrace, ClickThatChangesNoRecordIsNotRecorded) {
    HeroSheet hero;
    for (model::ControlId c : GetParam().before) hero.Click(c);
    const auto done = hero.DoneNames();
    const auto revision = hero.session.Revision();
    const Records records = hero.Records();
    EXPECT_FALSE(hero.Click(GetParam().click).recorded);
    EXPECT_EQ(hero.Records(), records);
    EXPECT_EQ(hero.DoneNames(), done);
    EXPECT_EQ(hero.session.Revision(), revision);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, NoTrace,
    ::testing::Values(
        NoTraceCase{"TrollRefused", {controls::RaceOption(Race::Troll)}, controls::kConfirmRace},
        NoTraceCase{"RaceAlreadySelected", {}, controls::RaceOption(Race::Homme)},
        NoTraceCase{"ElfeChosenTwice",
                    {controls::RaceOption(Race::Elfe)},
                    controls::RaceOption(Race::Elfe)},
        NoTraceCase{"DisabledMinus",
                    {controls::RaceOption(Race::Magicien), controls::kConfirmRace},
                    controls::ControlsOf(Attribute::PointDeVie).minus},
        NoTraceCase{"FrameStillLocked", {}, controls::ControlsOf(Attribute::PointDeVie).plus}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo goes back through the panel's "Annuler", the race's confirmation and everything else
// to the sheet as "OK" opened it, and then there is nothing more to undo.
TEST(History, UndoReachesBackToTheFreshSheet) {
    HeroSheet hero;
    const Records fresh = hero.Records();
    // An Elfe, a Force step, an attack of 1D10 bought, the panel reopened and cancelled, two
    // boxes ticked and the second unticked.
    for (model::ControlId c :
         {controls::RaceOption(Race::Elfe), controls::kConfirmRace,
          controls::ControlsOf(Attribute::Force).plus, controls::kAttack, controls::kFacesUp,
          controls::kFacesUp, controls::kFacesUp, controls::kConfirmAttack, controls::kAttack,
          controls::kCancelAttack, Box(MagicColour::Blanc, 1), Box(MagicColour::Blanc, 2),
          Box(MagicColour::Blanc, 2)}) {
        ASSERT_TRUE(hero.Click(c).recorded) << controls::NameOf(c);
    }
    EXPECT_EQ(hero.Sheet().Caption(controls::kAttack), "Attaque");
    while (hero.session.CanUndo()) ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.Records(), fresh);
    EXPECT_FALSE(hero.session.Undo());
    EXPECT_EQ(hero.Records(), fresh);
    EXPECT_EQ(hero.session.Undone().size(), 13u);
    EXPECT_EQ(hero.session.Undone().front()->name, "race Elfe");
}

// An undo runs no handler of the sheet, shows nothing, and leaves the sheet's list of changes
// holding exactly the records that differ, for the front end to draw again.
TEST(History, UndoIsSilentAndListsTheChangedRecords) {
    HeroSheet hero;
    hero.Click(controls::RaceOption(Race::Troll));
    hero.Click(controls::RaceOption(Race::Nain));
    hero.Click(controls::kConfirmRace);
    hero.Click(controls::ControlsOf(Attribute::Endurance).plus);
    hero.Sheet().TakeChanged();
    hero.sheet.host.events.clear();
    hero.sheet.TakeHandlers();
    const Records before = hero.Records();

    ASSERT_TRUE(hero.session.Undo());
    EXPECT_TRUE(hero.sheet.host.events.empty());
    EXPECT_TRUE(hero.sheet.TakeHandlers().empty());
    const Records after = hero.Records();
    std::vector<std::string> differing;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!(after[i] == before[i])) differing.push_back(after[i].name);
    }
    std::vector<std::string> listed;
    for (const model::ControlId id : hero.Sheet().TakeChanged()) {
        listed.emplace_back(hero.Sheet()[id].Name());
    }
    std::sort(differing.begin(), differing.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, differing);
}

// A new hero is the sheet as "OK" opens it, with no history, no name and nothing unsaved;
// it can itself be undone no further.
TEST(History, NewHeroStartsAgainFromTheOpenedSheet) {
    HeroSheet hero;
    const Records fresh = hero.Records();
    hero.Click(controls::RaceOption(Race::Magicien));
    hero.Click(controls::kConfirmRace);
    hero.Click(Box(MagicColour::Blanc, 1));
    hero.session.MarkSaved("Merlin");
    hero.Click(Box(MagicColour::Bleu, 1));
    ASSERT_TRUE(hero.session.Unsaved());
    ASSERT_TRUE(hero.session.New());
    EXPECT_EQ(hero.Records(), fresh);
    EXPECT_TRUE(hero.session.Done().empty());
    EXPECT_FALSE(hero.session.CanRedo());
    EXPECT_EQ(hero.session.Name(), "");
    EXPECT_FALSE(hero.session.Unsaved());
    EXPECT_EQ(&hero.Sheet(), hero.session.Sheet());
}

// "QUITTER" still ends the program at once, history or not, and the session then offers
// nothing.
TEST(History, QuitEndsAtOnce) {
    HeroSheet hero;
    hero.Click(controls::RaceOption(Race::Elfe));
    hero.Click(controls::kConfirmRace);
    const auto clicked = hero.Click(controls::kQuit);
    EXPECT_TRUE(clicked.taken);
    EXPECT_FALSE(clicked.recorded);
    EXPECT_TRUE(hero.sheet.program.Ended());
    EXPECT_EQ(hero.session.Sheet(), nullptr);
    EXPECT_FALSE(hero.session.Undo());
    EXPECT_FALSE(hero.session.New());
}

}  // namespace

namespace {

// A hero handed over before the program shows anything opens the sheet at once, without the
// start-up dialog; a refused one leaves the program as it was, ready to show the dialog.
TEST(History, OpenBeforeAnyWindowShowsTheSheetAtOnce) {
    HeroSheet source;
    for (model::ControlId c :
         {controls::RaceOption(Race::Voleur), controls::kConfirmRace,
          controls::ControlsOf(Attribute::Vitesse).plus, Box(MagicColour::Noir, 1)})
        source.Click(c);
    const std::string text = source.session.FileText("Arsène");

    session::RecordingHost host;
    rules::shell::Program program(host);
    hero::HeroSession session(program);
    EXPECT_NE(session.Open("{}"), "");
    EXPECT_EQ(session.Sheet(), nullptr);
    EXPECT_TRUE(host.events.empty());

    ASSERT_EQ(session.Open(text), "");
    ASSERT_NE(session.Sheet(), nullptr);
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form2"}));
    EXPECT_EQ(session::SnapshotOf(*session.Sheet()), source.Records());
    EXPECT_EQ(session.Name(), "Arsène");
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.Undone().front()->name, "magie Noir 1");
}

}  // namespace

namespace {

// A name and notes are steps of the history between the sheet's actions: undo takes them back
// whole, in the order they came, each with what it says, and redo brings them again.
TEST(WordsHistory, NameAndNotesAreUndoneInTheirPlace) {
    HeroSheet hero;
    hero.Click(controls::RaceOption(Race::Elfe));
    hero.session.SetName("Aëlys");
    hero.Click(controls::kConfirmRace);
    hero.session.SetNotes("Doit 3 pièces.\nArc court");
    hero.session.SetName("Aëlys la Sage");
    hero.session.SetName("Aëlys la Sage");  // the same name again is no step
    const Records confirmed = hero.Records();

    EXPECT_EQ(hero.session.UndoSaid(), "nom du héros");
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.session.Name(), "Aëlys");
    EXPECT_EQ(hero.session.UndoSaid(), "notes du héros");
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.session.Notes(), "");
    EXPECT_EQ(hero.Records(), confirmed) << "undoing words changed the sheet";
    EXPECT_EQ(hero.session.UndoSaid(), "valider la race");
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_NE(hero.Records(), confirmed);
    EXPECT_EQ(hero.session.Name(), "Aëlys");
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.session.Name(), "");
    EXPECT_EQ(hero.session.RedoSaid(), "nom du héros");

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(hero.session.Redo());
    EXPECT_FALSE(hero.session.Redo());
    EXPECT_EQ(hero.session.Name(), "Aëlys la Sage");
    EXPECT_EQ(hero.session.Notes(), "Doit 3 pièces.\nArc court");
    EXPECT_EQ(hero.Records(), confirmed);

    // A new name after undo drops what could have been redone, the sheet's actions with it.
    ASSERT_TRUE(hero.session.Undo());
    ASSERT_TRUE(hero.session.Undo());
    ASSERT_TRUE(hero.session.Undo());
    hero.session.SetName("Arn");
    EXPECT_FALSE(hero.session.CanRedo());
    EXPECT_TRUE(hero.session.Undone().empty());
    EXPECT_EQ(hero.session.Done().size(), 1u);
}

// A hero opened from its file comes with its name and the sheet's actions as its history:
// undo goes back through the actions and never to a name it had before the file.
TEST(WordsHistory, OpenedHeroHasItsActionsAsItsHistory) {
    HeroSheet source;
    source.Click(controls::RaceOption(Race::Elfe));
    source.Click(controls::kConfirmRace);
    source.session.SetName("Aëlys");
    const std::string file = source.session.FileText(source.session.Name());

    HeroSheet target;
    target.session.SetName("Autre");
    ASSERT_EQ(target.session.Open(file), "");
    EXPECT_EQ(target.session.Name(), "Aëlys");
    ASSERT_TRUE(target.session.Undo());
    ASSERT_TRUE(target.session.Undo());
    EXPECT_FALSE(target.session.CanUndo());
    EXPECT_EQ(target.session.Name(), "Aëlys");
    EXPECT_TRUE(target.session.New());
    EXPECT_EQ(target.session.Name(), "");
    EXPECT_FALSE(target.session.CanRedo());
}

// Undo after a new hero brings back the hero it replaced, whole: its sheet, its history with
// what could be redone, its name and notes, and whether it was saved; once the new hero takes
// a step, the replaced one stays among the kept heroes only.
TEST(WordsHistory, UndoAfterNewBringsBackTheReplacedHero) {
    HeroSheet hero;
    for (model::ControlId c : {controls::RaceOption(Race::Elfe), controls::kConfirmRace,
                               controls::ControlsOf(Attribute::Force).plus,
                               controls::ControlsOf(Attribute::Force).plus}) {
        hero.Click(c);
    }
    hero.session.SetNotes("Née à Lórien.");
    hero.session.MarkSaved("Aëlys");
    hero.session.Undo();
    hero.session.Undo();
    const auto records = hero.Records();
    const auto done = hero.DoneNames();
    ASSERT_TRUE(hero.session.Unsaved());

    ASSERT_TRUE(hero.session.New());
    EXPECT_FALSE(hero.session.Unsaved());
    ASSERT_TRUE(hero.session.CanUndo());
    EXPECT_EQ(hero.session.UndoSaid(), "nouveau héros");
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero.Records(), records);
    EXPECT_EQ(hero.DoneNames(), done);
    EXPECT_EQ(hero.session.Name(), "Aëlys");
    EXPECT_EQ(hero.session.Notes(), "");
    EXPECT_TRUE(hero.session.Unsaved());
    ASSERT_TRUE(hero.session.Redo());
    ASSERT_TRUE(hero.session.Redo());
    EXPECT_EQ(hero.session.Notes(), "Née à Lórien.");
    EXPECT_FALSE(hero.session.Unsaved()) << "redone back to the saved point";

    ASSERT_TRUE(hero.session.New());
    hero.Click(controls::RaceOption(Race::Barbare));
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_FALSE(hero.session.CanUndo()) << "the new hero's step drops the way back";
}

// Undo and redo back to the point last saved make the hero saved again; a step taken from
// before that point drops it, and the hero stays unsaved whatever is undone.
TEST(WordsHistory, SavedAgainAtTheSavedPoint) {
    HeroSheet hero;
    for (model::ControlId c : {controls::RaceOption(Race::Elfe), controls::kConfirmRace,
                               controls::ControlsOf(Attribute::Force).plus}) {
        hero.Click(c);
    }
    hero.session.MarkSaved("Aëlys");
    hero.Click(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_TRUE(hero.session.Unsaved());
    hero.session.Undo();
    EXPECT_FALSE(hero.session.Unsaved());
    hero.session.Undo();
    EXPECT_TRUE(hero.session.Unsaved());
    hero.session.Redo();
    EXPECT_FALSE(hero.session.Unsaved());
    hero.session.Undo();
    hero.session.SetName("Autre");  // from before the saved point: it leaves the history
    hero.session.Undo();
    EXPECT_TRUE(hero.session.Unsaved());
}

// Undo and redo are told by the action's own words and what now stands of what it changed; a
// new hero by its race and balance.
TEST(ChangeSaid, UndoAndRedoSayTheActionAndWhatNowStands) {
    HeroSheet hero;
    for (model::ControlId click : {controls::RaceOption(Race::Elfe), controls::kConfirmRace,
                                   controls::ControlsOf(Attribute::Force).plus}) {
        ASSERT_TRUE(hero.Click(click).recorded) << controls::NameOf(click);
    }
    ASSERT_TRUE(hero.session.Undo());
    EXPECT_EQ(hero::SaidAfterUndo(hero.Sheet(), *hero.session.Undone().front()),
              "Annulé : + Force. Force : 1, minimum de la race atteint, 79 demi-points restants");
    ASSERT_TRUE(hero.session.Redo());
    EXPECT_EQ(hero::SaidAfterRedo(hero.Sheet(), *hero.session.Done().back()),
              "Rétabli : + Force. Force : 2, 77 demi-points restants");
    ASSERT_TRUE(hero.session.New());
    EXPECT_EQ(hero::SaidAfterNew(hero.Sheet()),
              "Nouveau héros : Homme/Femme, race à valider, 80 demi-points restants");
    EXPECT_EQ(hero::SaidAfterLoad(hero.Sheet(), "Aldric"),
              "Héros chargé : Aldric, Homme/Femme, race à valider, 80 demi-points restants");
    EXPECT_EQ(hero::SaidAfterLoad(hero.Sheet(), ""),
              "Héros chargé : Homme/Femme, race à valider, 80 demi-points restants");
}

}  // namespace
