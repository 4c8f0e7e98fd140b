// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "TestForm.h"
#include "model/FormModel.h"

namespace {

using model::ControlDef;
using model::ControlKind;
using model::Event;
using model::FormModel;
using model_test::Id;

void Nothing(FormModel&, std::size_t) {}

// A handler bound to an event its kind does not have is refused when the rules are bound.
TEST(Store, BindRefusesEventsTheKindDoesNotHave) {
    model_test::RecordingPlatform platform;
    FormModel m(model_test::kForm, platform);
    EXPECT_THROW(m.Bind(Id("Button1"), Event::Change, Nothing), std::invalid_argument);
    EXPECT_THROW(m.Bind(Id("Seven"), Event::Click, Nothing), std::invalid_argument);
    EXPECT_THROW(m.Bind(Id("Frame1"), Event::Click, Nothing), std::invalid_argument);
    EXPECT_THROW(m.Bind(Id("Box1"), Event::Load, Nothing), std::invalid_argument);
    EXPECT_NO_THROW(m.Bind(Id("Box1"), Event::Click, Nothing));
    EXPECT_TRUE(m.HasHandler(Id("Box1"), Event::Click));
    EXPECT_FALSE(m.HasHandler(Id("Box1"), Event::Change));
}

constexpr auto kDuplicate = std::to_array<ControlDef>({
    {.name = "Label1", .kind = ControlKind::Label},
    {.name = "Label1", .kind = ControlKind::Label},
});
constexpr auto kNoSuchFrame = std::to_array<ControlDef>({
    {.name = "Label1", .kind = ControlKind::Label, .container = "Frame9"},
});
constexpr auto kHeldByALabel = std::to_array<ControlDef>({
    {.name = "Label1", .kind = ControlKind::Label},
    {.name = "Label2", .kind = ControlKind::Label, .container = "Label1"},
});

// A malformed window table fails when its store is made, not later in a rule.
TEST(Store, MalformedTablesAreRefused) {
    model_test::RecordingPlatform platform;
    for (std::span<const ControlDef> table :
         {std::span<const ControlDef>(kDuplicate), std::span<const ControlDef>(kNoSuchFrame),
          std::span<const ControlDef>(kHeldByALabel)}) {
        const model::FormDef def{{.name = "Bad", .caption = "Bad"}, table};
        EXPECT_THROW(FormModel(def, platform), std::invalid_argument);
    }
}

// Lookup by name finds every control and nothing else; the container is the holding frame.
TEST(Store, FindAndContainer) {
    model_test::RecordingPlatform platform;
    FormModel m(model_test::kForm, platform);
    for (const ControlDef& def : model_test::kControls) {
        const auto id = m.Find(def.name);
        ASSERT_TRUE(id) << def.name;
        EXPECT_EQ(m[*id].Name(), def.name);
        const auto* frame = m.Container(*id);
        EXPECT_EQ(frame ? frame->Name() : std::string_view(), def.container) << def.name;
    }
    EXPECT_FALSE(m.Find("seven"));
    EXPECT_FALSE(m.Find("Test"));
    EXPECT_FALSE(m.Find(""));
}

// The window runs its Load handler once when loaded, before it counts as visible.
TEST(Store, LoadRunsTheLoadHandlerThenShows) {
    model_test::RecordingPlatform platform;
    model_test::RecordingObserver observer;
    FormModel m(model_test::kForm, platform);
    m.SetObserver(&observer);
    static bool visibleDuringLoad = true;
    m.BindLoad([](FormModel& form, std::size_t) {
        visibleDuringLoad = form.Window().visible;
        form.SetWindowRect({1, 2, 3, 4});
    });
    EXPECT_FALSE(m.Window().visible);
    m.Load();
    EXPECT_EQ(observer.starts, (std::vector<std::string>{"Test.Load"}));
    EXPECT_FALSE(visibleDuringLoad);
    EXPECT_TRUE(m.Window().visible);
    EXPECT_EQ(m.Window().rect, (model::Rect{1, 2, 3, 4}));
    EXPECT_TRUE(m.Window().rectIsOuter);
}

}  // namespace
