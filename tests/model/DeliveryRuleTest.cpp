// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TestForm.h"
#include "model/FormModel.h"

namespace {

using model::ControlId;
using model::Event;
using model::FormModel;
using model_test::Id;

// What the click handlers saw: "Control=Value".
std::vector<std::string> clickLog;

void RecordClick(FormModel& m, std::size_t row) {
    const ControlId id{static_cast<std::uint16_t>(row)};
    clickLog.push_back(std::string(m[id].Name()) + "=" + std::to_string(m.Value(id)));
}

// Tries to click other controls while it runs, as a user would during a long handler.
void ClickOthers(FormModel& m, std::size_t) {
    clickLog.push_back(m.AcceptsClick(Id("Button2")) ? "accepts" : "refuses");
    clickLog.push_back(m.Click(Id("Button2")) ? "Button2 taken" : "Button2 refused");
    clickLog.push_back(m.Click(Id("Box1")) ? "Box1 taken" : "Box1 refused");
    clickLog.push_back(m.Click(Id("OptionB")) ? "OptionB taken" : "OptionB refused");
}

class Delivery : public ::testing::Test {
protected:
    Delivery() {
        clickLog.clear();
        for (std::string_view name : {"Button1", "Box1", "OptionA", "OptionB", "OptionC", "OptionX",
                                      "OptionY", "Button2"}) {
            m.Bind(Id(name), Event::Click, RecordClick, Id(name).index);
        }
    }

    std::vector<int> Values(std::initializer_list<std::string_view> names) const {
        std::vector<int> values;
        for (std::string_view name : names) values.push_back(m.Value(Id(name)));
        return values;
    }

    model_test::RecordingPlatform platform;
    FormModel m{model_test::kForm, platform};
};

// Ticking a box runs its handler with Value 1, unticking it with Value 0.
TEST_F(Delivery, CheckBoxTogglesBeforeItsHandlerRuns) {
    EXPECT_TRUE(m.Click(Id("Box1")));
    EXPECT_TRUE(m.Click(Id("Box1")));
    EXPECT_EQ(clickLog, (std::vector<std::string>{"Box1=1", "Box1=0"}));
}

// An option click selects it and deselects the rest of its frame's group before its handler
// runs; the other group keeps its own selection.
TEST_F(Delivery, OptionSelectsWithinItsOwnGroupOnly) {
    EXPECT_TRUE(m.Click(Id("OptionB")));
    EXPECT_EQ(Values({"OptionA", "OptionB", "OptionC", "OptionX", "OptionY"}),
              (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_TRUE(m.Click(Id("OptionY")));
    EXPECT_EQ(Values({"OptionA", "OptionB", "OptionC", "OptionX", "OptionY"}),
              (std::vector<int>{0, 1, 0, 0, 1}));
    EXPECT_TRUE(m.Click(Id("OptionB")));  // already selected: stays the only one
    EXPECT_EQ(Values({"OptionA", "OptionB", "OptionC"}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(clickLog.front(), "OptionB=1");
}

// A disabled option cannot be selected: the group keeps its selection and no handler runs.
TEST_F(Delivery, DisabledOptionChangesNothing) {
    EXPECT_FALSE(m.Click(Id("OptionC")));
    EXPECT_EQ(Values({"OptionA", "OptionB", "OptionC"}), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(clickLog.empty());
}

// Labels and frames take no clicks, whatever their flags.
TEST_F(Delivery, LabelsAndFramesTakeNoClicks) {
    for (std::string_view name : {"Seven", "Value", "Frame1", "Frame2"}) {
        EXPECT_FALSE(m.AcceptsClick(Id(name))) << name;
        EXPECT_FALSE(m.Click(Id(name))) << name;
    }
    EXPECT_TRUE(m.TakeChanged().empty());
}

// No click is taken while a handler runs: not a button's, not a box's, not an option's.
TEST_F(Delivery, NoClickIsTakenWhileAHandlerRuns) {
    m.Bind(Id("Button1"), Event::Click, ClickOthers);
    EXPECT_TRUE(m.Click(Id("Button1")));
    EXPECT_EQ(clickLog, (std::vector<std::string>{"refuses", "Button2 refused", "Box1 refused",
                                                  "OptionB refused"}));
    EXPECT_EQ(Values({"Box1", "OptionA", "OptionB"}), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(m.Click(Id("Button2")));  // and once it has finished, clicks are taken again
}

// --- The frame governs its children's input, never their own fields ----------------------------

// frame Enabled, frame Visible, control's own Enabled, control's own Visible, the control.
using Flags = std::tuple<bool, bool, bool, bool, std::string_view>;

class FrameGate : public Delivery, public ::testing::WithParamInterface<Flags> {};

// A control takes a click only when it and its frame are all enabled and visible; when the frame
// comes back, the control is as it was.
TEST_P(FrameGate, ClickTakenOnlyWhenControlAndFrameAreEnabledAndVisible) {
    const auto [frameEnabled, frameVisible, enabled, visible, name] = GetParam();
    const ControlId id = Id(name);
    const ControlId frame = Id("Frame1");
    m.SetEnabled(id, enabled);
    m.SetVisible(id, visible);
    m.SetEnabled(frame, frameEnabled);
    m.SetVisible(frame, frameVisible);
    const int valueBefore = m.Value(id);
    const bool taken = frameEnabled && frameVisible && enabled && visible;

    EXPECT_EQ(m.AcceptsClick(id), taken);
    EXPECT_EQ(m.Click(id), taken);
    EXPECT_EQ(clickLog.size(), taken ? 1u : 0u);
    if (!taken) {
        EXPECT_EQ(m.Value(id), valueBefore);
    }

    m.SetEnabled(frame, true);
    m.SetVisible(frame, true);
    EXPECT_EQ(m.Enabled(id), enabled);
    EXPECT_EQ(m.Visible(id), visible);
    EXPECT_EQ(m.AcceptsClick(id), enabled && visible);
}

INSTANTIATE_TEST_SUITE_P(AllFlags, FrameGate,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool(),
                                            ::testing::Values("Button1", "Box1", "OptionB")));

// A control placed on the window itself answers to its own flags only.
TEST_F(Delivery, WindowControlAnswersToItsOwnFlags) {
    m.SetEnabled(Id("Frame1"), false);
    m.SetVisible(Id("Frame2"), false);
    EXPECT_TRUE(m.Click(Id("Button2")));
    m.SetVisible(Id("Button2"), false);
    EXPECT_FALSE(m.Click(Id("Button2")));
    m.SetVisible(Id("Button2"), true);
    m.SetEnabled(Id("Button2"), false);
    EXPECT_FALSE(m.Click(Id("Button2")));
    EXPECT_EQ(clickLog, (std::vector<std::string>{"Button2=0"}));
}

}  // namespace
