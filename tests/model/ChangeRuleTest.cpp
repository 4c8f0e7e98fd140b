// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/FormModel.h"
#include "TestForm.h"

namespace {

using model::ControlDef;
using model::ControlId;
using model::ControlKind;
using model::Event;
using model::FormModel;

class NullPlatform : public model::Platform {
public:
    void ShowWindow(model::WindowId) override {}
    void UnloadWindow(model::WindowId) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void EndProgram() override {}
};

constexpr auto kControls = std::to_array<ControlDef>({
    {.name = "Label1", .kind = ControlKind::Label, .caption = "7"},
});
const model::FormDef kForm{{.name = "Test", .caption = "Test"}, kControls};
constexpr ControlId kLabel{0};

std::vector<std::string> seen;

void RecordCaption(FormModel& m, std::size_t) { seen.push_back(m.Caption(kLabel)); }

// A nudge writes the value minus one, then plus one: the handler runs twice and sees both texts;
// a later write of the same text runs nothing.
TEST(ChangeRule, NudgeRunsTheHandlerTwiceAndARepeatedTextRunsNothing) {
    NullPlatform platform;
    FormModel m(kForm, platform);
    m.Bind(kLabel, Event::Change, RecordCaption);
    seen.clear();
    m.SetCaptionValue(kLabel, m.CaptionValue(kLabel) - 1);
    m.SetCaptionValue(kLabel, m.CaptionValue(kLabel) + 1);
    m.SetCaptionValue(kLabel, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"6", "7"}));
}

// --- On the test window: chains of labels, as the minima and the balance form them -------------

using model_test::Id;

// What the chain handlers saw, in the order they ran: "Control=caption".
std::vector<std::string> chainLog;

// The minimum's rule: the value follows its minimum.
void ValueFollowsMinimum(FormModel& m, std::size_t) {
    chainLog.push_back("Minimum=" + m.Caption(Id("Minimum")));
    m.SetCaption(Id("Value"), m.Caption(Id("Minimum")));
    chainLog.push_back("Value=" + m.Caption(Id("Value")));
}

// A handler one level up that writes the minimum and reads what the nested handler did.
void SevenWritesMinimum(FormModel& m, std::size_t) {
    chainLog.push_back("Seven=" + m.Caption(Id("Seven")));
    m.SetCaption(Id("Minimum"), "3");
    chainLog.push_back("after Minimum, Value=" + m.Caption(Id("Value")));
}

class ChangeChain : public ::testing::Test {
protected:
    ChangeChain() {
        chainLog.clear();
        m.SetObserver(&observer);
        m.Bind(Id("Minimum"), Event::Change, ValueFollowsMinimum);
        m.Bind(Id("Seven"), Event::Change, SevenWritesMinimum);
    }

    model_test::RecordingPlatform platform;
    model_test::RecordingObserver observer;
    FormModel m{model_test::kForm, platform};
};

// A hidden minimum of "0" nudged goes through "-1" and back, and its value label follows both.
TEST_F(ChangeChain, NudgeOfZeroPassesThroughMinusOneAndTheFollowerSeesBoth) {
    ASSERT_FALSE(m.Visible(Id("Minimum")));
    m.SetCaptionValue(Id("Minimum"), m.CaptionValue(Id("Minimum")) - 1);
    m.SetCaptionValue(Id("Minimum"), m.CaptionValue(Id("Minimum")) + 1);
    EXPECT_EQ(chainLog,
              (std::vector<std::string>{"Minimum=-1", "Value=-1", "Minimum=0", "Value=0"}));
    EXPECT_EQ(m.Caption(Id("Minimum")), "0");
    EXPECT_EQ(m.Caption(Id("Value")), "0");
}

// The store compares exact texts, not numbers: "7" again runs nothing, "07" and "7 " do run
// (and the nested write of the same "3" the second time runs nothing).
TEST_F(ChangeChain, OnlyADifferentTextRunsTheHandler) {
    m.SetCaption(Id("Seven"), "7");
    m.SetCaptionValue(Id("Seven"), 7.0);
    EXPECT_TRUE(observer.starts.empty());
    EXPECT_TRUE(m.TakeChanged().empty());
    m.SetCaption(Id("Seven"), "07");
    m.SetCaption(Id("Seven"), "7 ");
    EXPECT_EQ(observer.starts,
              (std::vector<std::string>{"Seven.Change", "Minimum.Change", "Seven.Change"}));
}

// Nested handlers run depth-first inside the write; the writer's next read sees their writes.
TEST_F(ChangeChain, NestedHandlerFinishesBeforeTheWriteReturns) {
    m.SetCaption(Id("Seven"), "8");
    EXPECT_EQ(observer.starts, (std::vector<std::string>{"Seven.Change", "Minimum.Change"}));
    EXPECT_EQ(chainLog, (std::vector<std::string>{"Seven=8", "Minimum=3", "Value=3",
                                                  "after Minimum, Value=3"}));
    EXPECT_FALSE(m.HandlerRunning());
}

// Enabled, Visible and ForeColor are plain writes: they run no Change handler, changed or not.
TEST_F(ChangeChain, PlainWritesRunNothing) {
    m.SetVisible(Id("Minimum"), true);
    m.SetVisible(Id("Minimum"), true);
    m.SetForeColor(Id("Minimum"), model::kRed);
    m.SetEnabled(Id("Button1"), true);
    m.SetEnabled(Id("Frame1"), false);
    EXPECT_TRUE(observer.starts.empty());
    EXPECT_TRUE(platform.calls.empty());
}

// A caption written into a button or a frame is stored and runs nothing.
TEST_F(ChangeChain, CaptionOfAButtonOrFrameIsStoredOnly) {
    m.SetCaption(Id("Button1"), "Attaque");
    m.SetCaption(Id("Frame2"), "Attaque");
    EXPECT_EQ(m.Caption(Id("Button1")), "Attaque");
    EXPECT_EQ(m.Caption(Id("Frame2")), "Attaque");
    EXPECT_TRUE(observer.starts.empty());
}

// The front end redraws what TakeChanged names: each changed control once, in the order of its
// first change, and nothing for writes that stored the value already there.
TEST_F(ChangeChain, TakeChangedNamesEachChangedControlOnceInOrder) {
    m.SetEnabled(Id("Button1"), true);  // already enabled
    m.SetCaption(Id("Value"), "0");     // already "0"
    m.SetCaption(Id("Seven"), "9");     // Seven, then Minimum and Value in its chain
    m.SetVisible(Id("Button2"), false);
    m.SetCaption(Id("Seven"), "10");  // Seven again; the chain writes the same "3"
    const auto ids = m.TakeChanged();
    std::vector<std::string_view> names;
    for (ControlId id : ids) names.push_back(m[id].Name());
    EXPECT_EQ(names, (std::vector<std::string_view>{"Seven", "Minimum", "Value", "Button2"}));
    EXPECT_TRUE(m.TakeChanged().empty());
}

}  // namespace
