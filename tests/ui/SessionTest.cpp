#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "MessageAnswerer.h"
#include "WindowsFixture.h"
#include "model/ControlKind.h"

namespace ui_test {
namespace {

using SessionTest = WindowsTest;

// A long seeded session of mouse clicks, direct clicks and keys on every kind of control,
// taken or refused: after each action every widget of the sheet shows its record.
TEST_F(SessionTest, EveryWidgetMirrorsItsRecordAfterEveryAction) {
    OpenSheet();
    MessageAnswerer user;
    const auto controls = Sheet().Controls();
    std::vector<std::string> clickable;
    for (const model::ControlState& c : controls) {
        if (model::TakesClicks(c.Kind()) && c.Name() != "Command15") {
            clickable.emplace_back(c.Name());
        }
    }
    std::mt19937 random(20240611);
    int taken = 0;
    for (int step = 0; step < 400; ++step) {
        // Mostly controls that would take the click, so that the session gets somewhere.
        std::vector<std::string> pool;
        for (const std::string& name : clickable) {
            if (Sheet().AcceptsClick(Id(name)) || random() % 8 == 0) pool.push_back(name);
        }
        if (pool.empty()) pool = clickable;
        const std::string& name = pool[random() % pool.size()];
        const std::string caption = Sheet().Caption(Id("Label12"));
        const std::string action = ActAtRandom(name, random);
        taken += Sheet().Caption(Id("Label12")) != caption;
        ASSERT_TRUE(MirrorsRecords(*Form2()))
            << "after step " << step << ": " << action << " on " << name;
    }
    EXPECT_GT(taken, 10) << "the session hardly moved the balance";
    MouseClick("Command15");
    EXPECT_TRUE(front_->Program().Ended());
}

}  // namespace
}  // namespace ui_test
