// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <optional>
#include <random>
#include <string>

#include "MessageAnswerer.h"
#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "session/RandomClicker.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace {

using SessionTest = WindowsTest;

// A long seeded session of mouse clicks, direct clicks and keys on every kind of control,
// taken or refused: after each action every widget of the sheet shows its record.
TEST_F(SessionTest, EveryWidgetMirrorsItsRecordAfterEveryAction) {
    OpenSheet();
    MessageAnswerer user;
    // Mostly controls that would take the click, so that the session gets somewhere.
    session::RandomClicker player(20240611, {.refusedOneIn = 8});
    std::mt19937 way(20240611);  // how each click is given: mouse, click() or a key
    int taken = 0;
    for (int step = 0; step < 400; ++step) {
        const std::optional<model::ControlId> id = player.Next(Sheet());
        ASSERT_TRUE(id) << "nothing to click at step " << step;
        const std::string name(Sheet()[*id].Name());
        const std::string caption = Sheet().Caption(controls::kBalance);
        const std::string action = ActAtRandom(name, way);
        taken += Sheet().Caption(controls::kBalance) != caption;
        ASSERT_TRUE(MirrorsRecords(*Form2()))
            << "after step " << step << ": " << action << " on " << name;
    }
    EXPECT_GT(taken, 10) << "the session hardly moved the balance";
    MouseClick(controls::kQuit);
    EXPECT_TRUE(front_->Program().Ended());
}

}  // namespace
}  // namespace ui_test
