// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "model/HandlerObserver.h"
#include "rules/race/RaceProfiles.h"

namespace ui_test {
namespace {

// Counts the handlers that start, to tell that an action ran none.
class HandlerCount final : public model::HandlerObserver {
public:
    void HandlerStarted(std::string_view, model::Event) override { ++started; }
    int started = 0;
};

using DeliveryTest = WindowsTest;

// "OK" by the mouse shows the sheet, then closes the dialog and lets go of its model.
TEST_F(DeliveryTest, OkOpensTheSheetAndClosesTheDialog) {
    QPointer<ui::FormWindow> dialog = Form1();
    MouseClick("Command1");
    ASSERT_NE(Form2(), nullptr);
    EXPECT_TRUE(Form2()->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Model(), nullptr);
    EXPECT_EQ(Form1(), nullptr);
    DeleteDiscarded();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// "QUITTER" on the dialog ends the program without the sheet ever being made.
TEST_F(DeliveryTest, QuitOnTheDialogEndsTheProgram) {
    QPointer<ui::FormWindow> dialog = Form1();
    MouseClick("Command2");
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(front_->Program().Window(model::WindowId::Form2), nullptr);
}

// "QUITTER" on the sheet ends the program from every state, the attack panel open included.
class QuitFromAnyState : public WindowsTest,
                         public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(QuitFromAnyState, QuitOnTheSheetEndsTheProgram) {
    OpenSheet();
    for (const std::string& name : GetParam()) MouseClick(name);
    QPointer<ui::FormWindow> sheet = Form2();
    MouseClick("Command15");
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_FALSE(sheet->isVisible());
}

INSTANTIATE_TEST_SUITE_P(SheetStates, QuitFromAnyState,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"Option1", "Command1"},
                                           std::vector<std::string>{"Command1", "Command13"}));

// Closing the sheet by its title bar ends the program and runs no handler; the dialog has no
// close button, and a close request to it is refused.
TEST_F(DeliveryTest, ClosingTheSheetEndsTheProgramClosingTheDialogDoesNothing) {
    Form1()->close();
    EXPECT_FALSE(front_->Program().Ended());
    EXPECT_TRUE(Form1()->isVisible());
    OpenSheet();
    HandlerCount handlers;
    front_->Program().SetObserver(&handlers);
    QPointer<ui::FormWindow> sheet = Form2();
    sheet->close();
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(handlers.started, 0);
}

// A click on a race option reaches the model: the option is selected, the group follows, and
// every widget shows what the race's rules wrote.
TEST_F(DeliveryTest, ClickOnAnOptionReachesTheModelAndEveryWidgetFollows) {
    OpenSheet();
    MouseClick("Option1");
    EXPECT_TRUE(Sheet().Selected(Id("Option1")));
    EXPECT_TRUE(Button("Option1")->isChecked());
    EXPECT_FALSE(Button("Option2")->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(Widget("Label1"))->text().toStdString(),
              Sheet().Caption(Id("Label1")));
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// Qt moves no selection by itself: clicking the selected option leaves it selected, and a
// toggle that Qt made is undone by the record.
TEST_F(DeliveryTest, OptionsAndBoxesShowOnlyWhatTheModelHolds) {
    OpenSheet();
    MouseClick("Option2");
    EXPECT_TRUE(Button("Option2")->isChecked());
    Button("Option3")->toggle();  // as if Qt had ticked it
    MouseClick("Option2");
    EXPECT_FALSE(Button("Option3")->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// A disabled option of the dialog takes no click: "Création d'un héro personnalisé" stays.
TEST_F(DeliveryTest, DisabledOptionOfTheDialogTakesNoClick) {
    for (const char* name : {"Option1", "Option2"}) {
        MouseClick(name);
        Button(name)->click();
    }
    EXPECT_TRUE(Button("Option3")->isChecked());
    EXPECT_FALSE(Button("Option1")->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form1()));
}

// A control inside a disabled or hidden frame does nothing, by the mouse or by a direct click;
// its own flags stay as they were.
struct FrameCase {
    const char* control;
    const char* frame;
};

class FrameGoverns : public WindowsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameGoverns, ControlInsideTakesNoAction) {
    OpenSheet();
    const FrameCase c = GetParam();
    ASSERT_FALSE(Sheet().Enabled(Id(c.frame)) && Sheet().Visible(Id(c.frame)));
    ASSERT_TRUE(Sheet().Enabled(Id(c.control)) && Sheet().Visible(Id(c.control)));
    const std::string balance = Sheet().Caption(Id("Label12"));
    const int value = Sheet().Value(Id(c.control));
    MouseClick(c.control);
    Button(c.control)->click();
    EXPECT_EQ(Sheet().Value(Id(c.control)), value);
    EXPECT_EQ(Sheet().Caption(Id("Label12")), balance);
    EXPECT_FALSE(Widget(c.control)->isEnabled() && Widget(c.control)->isVisible());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameGoverns,
                         ::testing::Values(FrameCase{"Check1", "Frame5"},      // disabled
                                           FrameCase{"Command3", "Frame2"},    // hidden
                                           FrameCase{"Command23", "Frame6"}),  // hidden
                         [](const auto& info) { return std::string(info.param.control); });

// Once the race is confirmed, the sheet's frames take clicks and the race frame no longer does.
TEST_F(DeliveryTest, ConfirmedRaceOpensTheSheetAndLocksTheRace) {
    OpenSheet();
    MouseClick("Command1");
    ASSERT_TRUE(Widget("Command3")->isVisible());
    MouseClick("Command3");
    EXPECT_EQ(Sheet().Caption(Id("Label13")), "2");
    MouseClick("Check1");
    EXPECT_EQ(Sheet().Value(Id("Check1")), 1);
    EXPECT_TRUE(Button("Check1")->isChecked());
    MouseClick("Option5");
    EXPECT_FALSE(Button("Option5")->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// The keyboard takes the same road as the mouse: Space or Enter on a focused button, option or
// box, and the arrow keys in the race group, which select the option that way as the group is
// drawn (two columns of four) and stop at its edges.
struct KeyCase {
    const char* name;
    std::vector<const char*> prelude;  // clicks before the key, on the sheet
    const char* focused;
    Qt::Key key;
    const char* selected;  // the option or box that must then hold Value 1
};

class KeyboardTest : public WindowsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeyActsLikeAClick) {
    OpenSheet();
    const KeyCase c = GetParam();
    for (const char* name : c.prelude) MouseClick(name);
    QWidget* w = Widget(c.focused);
    w->setFocus();
    QTest::keyClick(w, c.key);
    EXPECT_EQ(Sheet().Value(Id(c.selected)), 1);
    EXPECT_TRUE(Button(c.selected)->isChecked());
    if (Button(c.selected)->inherits("QRadioButton")) {
        EXPECT_EQ(Form2()->focusWidget(), Widget(c.selected));
    }
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardTest,
    ::testing::Values(KeyCase{"SpaceOnOption", {}, "Option5", Qt::Key_Space, "Option5"},
                      KeyCase{"EnterOnOption", {}, "Option7", Qt::Key_Return, "Option7"},
                      KeyCase{"DownToNext", {}, "Option2", Qt::Key_Down, "Option3"},
                      KeyCase{"RightToTheRaceBeside", {}, "Option2", Qt::Key_Right, "Option6"},
                      KeyCase{"LeftToTheRaceBeside", {"Option7"}, "Option7", Qt::Key_Left,
                              "Option3"},
                      KeyCase{"UpStopsAtTheTopOfItsColumn", {"Option1"}, "Option1", Qt::Key_Up,
                              "Option1"},
                      KeyCase{"DownStopsAtTheFootOfItsColumn", {"Option8"}, "Option8",
                              Qt::Key_Down, "Option8"},
                      KeyCase{"RightStopsAtTheRightColumn", {"Option5"}, "Option5",
                              Qt::Key_Right, "Option5"},
                      KeyCase{"SpaceOnBox", {"Command1"}, "Check6", Qt::Key_Space, "Check6"},
                      KeyCase{"EnterOnBox", {"Command1"}, "Check11", Qt::Key_Enter, "Check11"}),
    [](const auto& info) { return std::string(info.param.name); });

// Space and Enter on the dialog's "OK" open the sheet, as its click does.
TEST_F(DeliveryTest, KeysOnOkOpenTheSheet) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        front_ = MakeFrontEnd();
        front_->Start();
        QWidget* ok = Widget("Command1");
        ok->setFocus();
        QTest::keyClick(ok, key);
        EXPECT_NE(Form2(), nullptr);
        EXPECT_EQ(Form1(), nullptr);
    }
}

// In the dialog the arrows find no other option that takes a click: the selection stays.
TEST_F(DeliveryTest, ArrowsSkipTheDisabledOptions) {
    QWidget* option = Widget("Option3");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Up);
    QTest::keyClick(option, Qt::Key_Down);
    EXPECT_TRUE(Button("Option3")->isChecked());
    EXPECT_FALSE(Button("Option1")->isChecked());
    EXPECT_FALSE(Button("Option2")->isChecked());
}

}  // namespace
}  // namespace ui_test
