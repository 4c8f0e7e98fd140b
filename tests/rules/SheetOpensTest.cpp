// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "session/Sheet.h"

namespace {

// "OK" shows the loaded sheet before the start-up dialog is unloaded.
TEST(Program, OkLoadsAndShowsTheSheetThenUnloadsTheDialog) {
    session::Sheet sheet;
    EXPECT_EQ(sheet.host.events,
              (std::vector<std::string>{"show Form1", "show Form2", "unload Form1"}));
    EXPECT_EQ(sheet.program.Window(model::WindowId::Form1), nullptr);
    EXPECT_EQ(sheet.Model().Window().rect, (model::Rect{2500, 120, 10050, 10740}));
}

}  // namespace
