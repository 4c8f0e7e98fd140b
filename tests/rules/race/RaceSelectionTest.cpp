// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/race/RaceProfiles.h"
#include "session/Sheet.h"

namespace {

using rules::race::kRaceProfiles;
using rules::race::RaceProfile;
using session::Sheet;

// The race options, in the order of kRaceProfiles, as the sheet's controls list them.
using forms::form2::controls::kRaceOptions;
using forms::form2::controls::NameOf;
const char* const kLimitLabels[] = {"Label18", "Label19", "Label20", "Label21", "Label22",
                                    "Label23", "Label24", "Label25", "Label26", "Label27",
                                    "Label28", "Label29"};
const char* const kValueLabels[] = {"Label13", "Label14", "Label15", "Label16", "Label53",
                                    "Label17"};

bool IsOneOf(const std::string& handler, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (handler == name) return true;
    }
    return false;
}

// From the first sheet to Magicien: the nudge's writes in order, then the balance, the limits
// that change and the magic points, each handler nested where its write happens.
TEST(RaceSelection, HommeToMagicienRunsTheNudgeThenTheBalanceTheLimitsAndTheMagicPoints) {
    Sheet sheet;
    sheet.Click("Option1");
    const std::vector<std::string> nudge = {"Label18.Change", "Label20.Change", "Label22.Change",
                                            "Label24.Change", "Label26.Change", "Label28.Change"};
    std::vector<std::string> expected = {"Option1.Click"};
    expected.insert(expected.end(), nudge.begin(), nudge.end());
    expected.insert(expected.end(), nudge.begin(), nudge.end());
    for (const char* h : {"Label12.Change", "Label55.Change", "Label18.Change", "Label19.Change",
                          "Label21.Change", "Label22.Change", "Label25.Change", "Label26.Change",
                          "Label27.Change", "Label29.Change", "LabelM.Change"}) {
        expected.push_back(h);
    }
    EXPECT_EQ(sheet.TakeHandlers(), expected);
    EXPECT_EQ(sheet.Caption("Label13"), "2");
    EXPECT_EQ(sheet.Caption("Label15"), "2");
    EXPECT_EQ(sheet.Caption("Label53"), "2");
    EXPECT_EQ(sheet.Caption("Label30"), "8");
    EXPECT_EQ(sheet.Caption("Label31"), "15");
}

// A minimum of 0 passes through -1 in the nudge, and its value label with it.
TEST(RaceSelection, AMinimumOfZeroPassesThroughMinusOne) {
    struct Watch : model::HandlerObserver {
        Sheet* sheet = nullptr;
        std::vector<std::string> seen;
        void HandlerStarted(std::string_view control, model::Event) override {
            if (control == "Label24") seen.push_back(sheet->Caption("Label24"));
        }
    };
    Sheet sheet;
    Watch watch;
    watch.sheet = &sheet;
    sheet.Model().SetObserver(&watch);
    sheet.Click("Option3");
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"-1", "0"}));
    EXPECT_EQ(sheet.Caption("Label16"), "0");
}

class EveryRace : public ::testing::TestWithParam<std::size_t> {};

// Whatever was selected before, a race leaves its texts, balance, limits and magic points,
// every value at its minimum and the panel's copy of the balance in step.
TEST_P(EveryRace, SelectionWritesTheProfile) {
    const RaceProfile& profile = kRaceProfiles[GetParam()];
    for (const char* before : {"Option2", "Option1", "Option8"}) {
        Sheet sheet;
        sheet.Click(before);
        sheet.Click(NameOf(kRaceOptions[GetParam()]));
        SCOPED_TRACE(std::string(profile.caption) + " after " + before);
        EXPECT_EQ(sheet.Caption("Label48"), profile.word);
        EXPECT_EQ(sheet.Caption("Label1"), profile.description);
        EXPECT_EQ(sheet.Caption("Label2"), profile.capacity);
        EXPECT_EQ(sheet.Caption("Label3"), profile.vice);
        EXPECT_EQ(sheet.Number("Label12"), profile.StartingBalance());
        EXPECT_EQ(sheet.Caption("Label55"), sheet.Caption("Label12"));
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(sheet.Number(kLimitLabels[2 * i]), profile.attributes[i].minimum);
            EXPECT_EQ(sheet.Number(kLimitLabels[2 * i + 1]), profile.attributes[i].maximum);
            EXPECT_EQ(sheet.Number(kValueLabels[i]), profile.attributes[i].minimum);
        }
        EXPECT_EQ(sheet.Number("Label30"), profile.attackCost.minimum);
        EXPECT_EQ(sheet.Number("Label31"), profile.attackCost.maximum);
        EXPECT_EQ(sheet.Number("LabelM"), profile.magicPoints);
    }
}

// Selecting the race already shown ends with the sheet as it was, and no handler of the
// balance, the magic points or a maximum runs.
TEST_P(EveryRace, SelectingItAgainChangesNothing) {
    Sheet sheet;
    sheet.Click(NameOf(kRaceOptions[GetParam()]));
    const auto before = sheet.Snapshot();
    sheet.TakeHandlers();
    sheet.Click(NameOf(kRaceOptions[GetParam()]));
    EXPECT_EQ(sheet.Snapshot(), before);
    for (const std::string& handler : sheet.TakeHandlers()) {
        EXPECT_FALSE(IsOneOf(handler, {"Label12.Change", "LabelM.Change", "Label19.Change",
                                       "Label21.Change", "Label23.Change", "Label25.Change",
                                       "Label27.Change", "Label29.Change"}))
            << handler;
    }
}

INSTANTIATE_TEST_SUITE_P(Races, EveryRace, ::testing::Range<std::size_t>(0, 8),
                         [](const auto& info) {
                             return std::string(NameOf(kRaceOptions[info.param]));
                         });

// The first sheet already holds the Homme: selecting it changes nothing.
TEST(RaceSelection, HommeOnTheFirstSheetChangesNothing) {
    Sheet sheet;
    const auto before = sheet.Snapshot();
    sheet.Click("Option2");
    EXPECT_EQ(sheet.Snapshot(), before);
}

// Barbare and Troll share the balance "64": the balance's handler does not run, while the
// limits that differ are written and run their handlers.
TEST(RaceSelection, BarbareToTrollKeepsTheBalanceText) {
    Sheet sheet;
    sheet.Click("Option3");
    sheet.TakeHandlers();
    sheet.Click("Option4");
    const auto handlers = sheet.TakeHandlers();
    EXPECT_EQ(sheet.Caption("Label12"), "64");
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "Label12.Change"), 0);
    for (const char* written : {"Label23.Change", "Label27.Change", "Label29.Change"}) {
        EXPECT_EQ(std::count(handlers.begin(), handlers.end(), written), 1) << written;
    }
    EXPECT_EQ(sheet.Caption("Label22"), "4");
    EXPECT_EQ(sheet.Caption("Label15"), "4");
    EXPECT_EQ(sheet.Caption("Label30"), "14");
    EXPECT_EQ(sheet.Caption("Label31"), "28");
}

// The magic points' handler runs only when the count changes between 25 and 5.
TEST(RaceSelection, MagicPointsHandlerRunsOnlyToAndFromMagicien) {
    Sheet sheet;
    auto runs = [&] {
        const auto handlers = sheet.TakeHandlers();
        return std::count(handlers.begin(), handlers.end(), "LabelM.Change");
    };
    sheet.Click("Option3");
    EXPECT_EQ(runs(), 0);
    sheet.Click("Option1");
    EXPECT_EQ(runs(), 1);
    sheet.Click("Option6");
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(sheet.Caption("LabelM"), "5");
}

}  // namespace
