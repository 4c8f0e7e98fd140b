// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/race/RaceProfiles.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using session::Changed;
using session::Clicked;

using rules::race::kRaceProfiles;
using rules::race::RaceProfile;
using session::Sheet;

// The race options, in the order of kRaceProfiles, as the sheet's controls list them.
using forms::form2::controls::kRaceOptions;
using forms::form2::controls::NameOf;
// Checks what a click on a race option writes to the sheet and which handlers those writes start.
// A test opens a new Sheet, clicks one or more options, then reads captions and numbers, compares
// snapshots or looks through the names from TakeHandlers. TakeHandlers empties the record as it
// returns it, so a test that cares only about its last click calls it once before that click. The
// EveryRace tests use one index for both kRaceProfiles and kRaceOptions, so those two tables must
// keep the same order.
bool IsOneOf(const std::string& handler, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        if (handler == name) return true;
    }
    return false;
}

// From the first sheet to Magicien: the nudge's writes in order, then the balance, the limits
// that change and the magic points, each handler nested where its write happens.
TEST(RaceSelection, HommeToMagicienRunsTheNudgeThenTheBalanceTheLimitsAndTheMagicPoints) {
    // The record of a new sheet holds nothing from its opening, so the list below can begin with
    // the click itself.
    Sheet sheet;
    sheet.Click(controls::RaceOption(Race::Magicien));
    // The order counts, as the whole list is compared: the minimums are written attribute by
    // attribute in this sequence.
    const std::vector<std::string> nudge = {
        Changed(controls::ControlsOf(Attribute::PointDeVie).minimum),
        Changed(controls::ControlsOf(Attribute::Force).minimum),
        Changed(controls::ControlsOf(Attribute::Endurance).minimum),
        Changed(controls::ControlsOf(Attribute::Initiative).minimum),
        Changed(controls::ControlsOf(Attribute::Vitesse).minimum),
        Changed(controls::ControlsOf(Attribute::Chance).minimum)};
    std::vector<std::string> expected = {Clicked(controls::RaceOption(Race::Magicien))};
    expected.insert(expected.end(), nudge.begin(), nudge.end());
    // The six names go in twice because the nudge passes over all the minimums once to move them
    // and once more to bring them back. Moving and restoring one attribute before the next would
    // start the same handlers in another order and fail here.
    expected.insert(expected.end(), nudge.begin(), nudge.end());
    // Only limits whose text differs between the two races belong here. The minimum of Force and
    // the maximum of Endurance are absent because their text stays the same, and writing an equal
    // text starts no Change handler.
    for (const std::string& h :
         {Changed(controls::kBalance), Changed(controls::kDemiPointsAvailable),
          Changed(controls::ControlsOf(Attribute::PointDeVie).minimum),
          Changed(controls::ControlsOf(Attribute::PointDeVie).maximum),
          Changed(controls::ControlsOf(Attribute::Force).maximum),
          Changed(controls::ControlsOf(Attribute::Endurance).minimum),
          Changed(controls::ControlsOf(Attribute::Initiative).maximum),
          Changed(controls::ControlsOf(Attribute::Vitesse).minimum),
          Changed(controls::ControlsOf(Attribute::Vitesse).maximum),
          Changed(controls::ControlsOf(Attribute::Chance).maximum),
          Changed(controls::kMagicPoints)}) {
        expected.push_back(h);
    }
    EXPECT_EQ(sheet.TakeHandlers(), expected);
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::PointDeVie).value), "2");
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Endurance).value), "2");
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Vitesse).value), "2");
    // The attack cost limits appear nowhere in the expected handlers, so their captions are
    // checked directly.
    EXPECT_EQ(sheet.Caption(controls::kAttackCostMinimum), "8");
    EXPECT_EQ(sheet.Caption(controls::kAttackCostMaximum), "15");
}

// A minimum of 0 passes through -1 in the nudge, and its value label with it.
TEST(RaceSelection, AMinimumOfZeroPassesThroughMinusOne) {
    // The sheet's own record keeps handler names but not the texts of the moment, so this observer
    // reads the caption while each handler starts.
    struct Watch : model::HandlerObserver {
        // Must be set before the first handler starts, since HandlerStarted uses it without a test
        // for null.
        Sheet* sheet = nullptr;
        std::vector<std::string> seen;
        void HandlerStarted(std::string_view control, model::Event) override {
            const model::ControlId minimum = controls::ControlsOf(Attribute::Initiative).minimum;
            // The new text is already in the control when its Change handler starts, so the
            // caption read here is the one that started it.
            if (control == NameOf(minimum)) seen.push_back(sheet->Caption(minimum));
        }
    };
    Sheet sheet;
    Watch watch;
    watch.sheet = &sheet;
    // Set once the sheet is open, so that only handlers started by the click below are seen.
    sheet.Model().SetObserver(&watch);
    sheet.Click(controls::RaceOption(Race::Barbare));
    // The minimum is 0 before and after: the nudge takes it to -1, then back to 0. Writing the
    // profile's 0 over that 0 starts no third handler.
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"-1", "0"}));
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Initiative).value), "0");
}

// The parameter is a position in kRaceProfiles and kRaceOptions, not a Race value.
class EveryRace : public ::testing::TestWithParam<std::size_t> {};

// Whatever was selected before, a race leaves its texts, balance, limits and magic points,
// every value at its minimum and the panel's copy of the balance in step.
TEST_P(EveryRace, SelectionWritesTheProfile) {
    const RaceProfile& profile = kRaceProfiles[GetParam()];
    // One of these may be the race under test; the second click then selects it again and must
    // give the same result.
    for (model::ControlId before :
         {controls::RaceOption(Race::Homme), controls::RaceOption(Race::Magicien),
          controls::RaceOption(Race::Fee)}) {
        // A new sheet for each starting race keeps each pass to a single change, with nothing left
        // from the pass before.
        Sheet sheet;
        sheet.Click(before);
        sheet.Click(kRaceOptions[GetParam()]);
        // Three cases share one test, so a failure has to name both the race and the one selected
        // before it.
        SCOPED_TRACE(std::string(profile.caption) + " after " + std::string(NameOf(before)));
        EXPECT_EQ(sheet.Caption(controls::kRaceWord), profile.word);
        EXPECT_EQ(sheet.Caption(controls::kRaceDescription), profile.description);
        EXPECT_EQ(sheet.Caption(controls::kRaceCapacity), profile.capacity);
        EXPECT_EQ(sheet.Caption(controls::kRaceVice), profile.vice);
        EXPECT_EQ(sheet.Number(controls::kBalance), profile.StartingBalance());
        EXPECT_EQ(sheet.Caption(controls::kDemiPointsAvailable), sheet.Caption(controls::kBalance));
        // The same i reads the controls and the profile, so both tables must list the six
        // attributes in the same order.
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(sheet.Number(controls::kAttributeControls[i].minimum),
                      profile.attributes[i].minimum);
            EXPECT_EQ(sheet.Number(controls::kAttributeControls[i].maximum),
                      profile.attributes[i].maximum);
            // The value is compared with the minimum on purpose: a selection puts each attribute
            // back to its lowest allowed value.
            EXPECT_EQ(sheet.Number(controls::kAttributeControls[i].value),
                      profile.attributes[i].minimum);
        }
        EXPECT_EQ(sheet.Number(controls::kAttackCostMinimum), profile.attackCost.minimum);
        EXPECT_EQ(sheet.Number(controls::kAttackCostMaximum), profile.attackCost.maximum);
        EXPECT_EQ(sheet.Number(controls::kMagicPoints), profile.magicPoints);
    }
}

// Selecting the race already shown ends with the sheet as it was, and no handler of the
// balance, the magic points or a maximum runs.
TEST_P(EveryRace, SelectingItAgainChangesNothing) {
    Sheet sheet;
    sheet.Click(kRaceOptions[GetParam()]);
    const auto before = sheet.Snapshot();
    // Drops the handlers of the first selection, which may well include the ones refused below.
    sheet.TakeHandlers();
    sheet.Click(kRaceOptions[GetParam()]);
    EXPECT_EQ(sheet.Snapshot(), before);
    for (const std::string& handler : sheet.TakeHandlers()) {
        // The minimums are not in this list, so their handlers are free to run; the snapshot above
        // shows that they end where they began.
        EXPECT_FALSE(IsOneOf(handler, {Changed(controls::kBalance), Changed(controls::kMagicPoints),
                                       Changed(controls::ControlsOf(Attribute::PointDeVie).maximum),
                                       Changed(controls::ControlsOf(Attribute::Force).maximum),
                                       Changed(controls::ControlsOf(Attribute::Endurance).maximum),
                                       Changed(controls::ControlsOf(Attribute::Initiative).maximum),
                                       Changed(controls::ControlsOf(Attribute::Vitesse).maximum),
                                       Changed(controls::ControlsOf(Attribute::Chance).maximum)}))
            << handler;
    }
}

// The end of the range is excluded, so this runs indexes 0 to 7. A race added to the tables is not
// covered until the 8 is raised.
INSTANTIATE_TEST_SUITE_P(Races, EveryRace, ::testing::Range<std::size_t>(0, 8),
                         [](const auto& info) {
                             return std::string(NameOf(kRaceOptions[info.param]));
                         });

// The first sheet already holds the Homme: selecting it changes nothing.
TEST(RaceSelection, HommeOnTheFirstSheetChangesNothing) {
    Sheet sheet;
    // Taken before any click, so it holds the sheet exactly as it opens.
    const auto before = sheet.Snapshot();
    sheet.Click(controls::RaceOption(Race::Homme));
    EXPECT_EQ(sheet.Snapshot(), before);
}

// Barbare and Troll share the balance "64": the balance's handler does not run, while the
// limits that differ are written and run their handlers.
TEST(RaceSelection, BarbareToTrollKeepsTheBalanceText) {
    Sheet sheet;
    sheet.Click(controls::RaceOption(Race::Barbare));
    // Homme to Barbare does change the balance, from 80 to 64; without this call that handler
    // would be counted below.
    sheet.TakeHandlers();
    sheet.Click(controls::RaceOption(Race::Troll));
    const auto handlers = sheet.TakeHandlers();
    EXPECT_EQ(sheet.Caption(controls::kBalance), "64");
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), Changed(controls::kBalance)), 0);
    for (const std::string& written : {Changed(controls::ControlsOf(Attribute::Endurance).maximum),
                                       Changed(controls::ControlsOf(Attribute::Vitesse).maximum),
                                       Changed(controls::ControlsOf(Attribute::Chance).maximum)}) {
        // Exactly one run each: unlike the minimums, the maximums are not nudged, so a changed one
        // is written a single time.
        EXPECT_EQ(std::count(handlers.begin(), handlers.end(), written), 1) << written;
    }
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Endurance).minimum), "4");
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Endurance).value), "4");
    EXPECT_EQ(sheet.Caption(controls::kAttackCostMinimum), "14");
    EXPECT_EQ(sheet.Caption(controls::kAttackCostMaximum), "28");
}

// The magic points' handler runs only when the count changes between 25 and 5.
TEST(RaceSelection, MagicPointsHandlerRunsOnlyToAndFromMagicien) {
    Sheet sheet;
    // Each call counts only the runs since the call before, because TakeHandlers empties the
    // record.
    auto runs = [&] {
        const auto handlers = sheet.TakeHandlers();
        return std::count(handlers.begin(), handlers.end(), Changed(controls::kMagicPoints));
    };
    sheet.Click(controls::RaceOption(Race::Barbare));
    // Homme and Barbare both have 5 points, so the text stays the same and no handler starts.
    EXPECT_EQ(runs(), 0);
    sheet.Click(controls::RaceOption(Race::Magicien));
    // From 5 to 25 is one change, and the move to Elfe below, from 25 back to 5, is another.
    EXPECT_EQ(runs(), 1);
    sheet.Click(controls::RaceOption(Race::Elfe));
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "5");
}

}  // namespace
