#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/FormModel.h"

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

}  // namespace
