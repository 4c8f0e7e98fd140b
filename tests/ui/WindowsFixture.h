// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "model/FormModel.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace ui_test {

// Whether every widget of the window shows its record: caption, own Enabled and Visible,
// checked state and colour, and what the frame makes of them on screen.
::testing::AssertionResult MirrorsRecords(const ui::FormWindow& window);

// The real front end, started: the start-up dialog is shown. Its recent heroes are kept in a
// folder of the test's own.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ui::FormWindow* Form1() { return front_->Window(model::WindowId::Form1); }
    ui::FormWindow* Form2() { return front_->Window(model::WindowId::Form2); }
    model::FormModel& Sheet() { return *front_->Program().Window(model::WindowId::Form2); }
    // The widget of the control of that name, or of that id, in the window in front.
    QWidget* Widget(std::string_view name);
    QWidget* Widget(model::ControlId id);
    QAbstractButton* Button(std::string_view name);
    QAbstractButton* Button(model::ControlId id);
    model::ControlId Id(std::string_view name);

    // A left click in the middle of the control, as the mouse gives it.
    void MouseClick(std::string_view name);
    void MouseClick(model::ControlId id);
    // One of the ways a player acts on a control, picked at random: a mouse click, the
    // button's own click(), or a key (Space, Enter, an arrow) with the focus on it. Returns
    // what it did, for the failure messages.
    std::string ActAtRandom(std::string_view name, std::mt19937& random);
    // Opens the sheet with the mouse, as the player does.
    void OpenSheet();
    // Lets Qt delete the windows that the program has let go of.
    static void DeleteDiscarded();
    // The folder of the recent heroes that the fixture's front ends share.
    QString HeroFolder() const { return scratch_.filePath(QStringLiteral("recent")); }
    // A front end like the player's, keeping its heroes in the test's folder.
    std::unique_ptr<ui::FrontEnd> MakeFrontEnd() const;

    QTemporaryDir scratch_;
    std::unique_ptr<ui::FrontEnd> front_;
};

}  // namespace ui_test
