// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "model/HandlerObserver.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace startup = forms::form1::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;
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
    MouseClick(startup::kOpenSheet);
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
    MouseClick(startup::kQuit);
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(front_->Program().Window(model::WindowId::Form2), nullptr);
}

// "QUITTER" on the sheet ends the program from every state, the attack panel open included.
class QuitFromAnyState : public WindowsTest,
                         public ::testing::WithParamInterface<std::vector<model::ControlId>> {};

TEST_P(QuitFromAnyState, QuitOnTheSheetEndsTheProgram) {
    OpenSheet();
    for (model::ControlId id : GetParam()) MouseClick(id);
    QPointer<ui::FormWindow> sheet = Form2();
    MouseClick(controls::kQuit);
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_FALSE(sheet->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    SheetStates, QuitFromAnyState,
    ::testing::Values(std::vector<model::ControlId>{},
                      std::vector<model::ControlId>{controls::RaceOption(Race::Magicien),
                                                    controls::kConfirmRace},
                      std::vector<model::ControlId>{controls::kConfirmRace, controls::kAttack}));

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
    MouseClick(controls::RaceOption(Race::Magicien));
    EXPECT_TRUE(Sheet().Selected(controls::RaceOption(Race::Magicien)));
    EXPECT_TRUE(Button(controls::RaceOption(Race::Magicien))->isChecked());
    EXPECT_FALSE(Button(controls::RaceOption(Race::Homme))->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(controls::kRaceDescription))->text().toStdString(),
              Sheet().Caption(controls::kRaceDescription));
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// Qt moves no selection by itself: clicking the selected option leaves it selected, and a
// toggle that Qt made is undone by the record.
TEST_F(DeliveryTest, OptionsAndBoxesShowOnlyWhatTheModelHolds) {
    OpenSheet();
    MouseClick(controls::RaceOption(Race::Homme));
    EXPECT_TRUE(Button(controls::RaceOption(Race::Homme))->isChecked());
    Button(controls::RaceOption(Race::Barbare))->toggle();  // as if Qt had ticked it
    MouseClick(controls::RaceOption(Race::Homme));
    EXPECT_FALSE(Button(controls::RaceOption(Race::Barbare))->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// A disabled option of the dialog takes no click: "Création d'un héro personnalisé" stays.
TEST_F(DeliveryTest, DisabledOptionOfTheDialogTakesNoClick) {
    for (model::ControlId name : {startup::kRandomHero, startup::kRandomRace}) {
        MouseClick(name);
        Button(name)->click();
    }
    EXPECT_TRUE(Button(startup::kCustomHero)->isChecked());
    EXPECT_FALSE(Button(startup::kRandomHero)->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form1()));
}

// A control inside a disabled or hidden frame does nothing, by the mouse or by a direct click;
// its own flags stay as they were.
struct FrameCase {
    model::ControlId control;
    model::ControlId frame;
};

class FrameGoverns : public WindowsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameGoverns, ControlInsideTakesNoAction) {
    OpenSheet();
    const FrameCase c = GetParam();
    ASSERT_FALSE(Sheet().Enabled(c.frame) && Sheet().Visible(c.frame));
    ASSERT_TRUE(Sheet().Enabled(c.control) && Sheet().Visible(c.control));
    const std::string balance = Sheet().Caption(controls::kBalance);
    const int value = Sheet().Value(c.control);
    MouseClick(c.control);
    Button(c.control)->click();
    EXPECT_EQ(Sheet().Value(c.control), value);
    EXPECT_EQ(Sheet().Caption(controls::kBalance), balance);
    EXPECT_FALSE(Widget(c.control)->isEnabled() && Widget(c.control)->isVisible());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameGoverns,
    ::testing::Values(FrameCase{Box(MagicColour::Blanc, 1), controls::kMagicFrame},  // disabled
                      FrameCase{controls::ControlsOf(Attribute::PointDeVie).plus,
                                controls::kSheetFrame},                              // hidden
                      FrameCase{controls::kConfirmAttack, controls::kAttackPanel}),  // hidden
    [](const auto& info) { return std::string(controls::NameOf(info.param.control)); });

// Once the race is confirmed, the sheet's frames take clicks and the race frame no longer does.
TEST_F(DeliveryTest, ConfirmedRaceOpensTheSheetAndLocksTheRace) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    ASSERT_TRUE(Widget(controls::ControlsOf(Attribute::PointDeVie).plus)->isVisible());
    MouseClick(controls::ControlsOf(Attribute::PointDeVie).plus);
    EXPECT_EQ(Sheet().Caption(controls::ControlsOf(Attribute::PointDeVie).value), "2");
    MouseClick(Box(MagicColour::Blanc, 1));
    EXPECT_EQ(Sheet().Value(Box(MagicColour::Blanc, 1)), 1);
    EXPECT_TRUE(Button(Box(MagicColour::Blanc, 1))->isChecked());
    MouseClick(controls::RaceOption(Race::Nain));
    EXPECT_FALSE(Button(controls::RaceOption(Race::Nain))->isChecked());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// The keyboard takes the same road as the mouse: Space or Enter on a focused button, option or
// box, and the arrow keys in the race group, which select the option that way as the group is
// drawn (two columns of four) and stop at its edges.
struct KeyCase {
    const char* name;
    std::vector<model::ControlId> prelude;  // clicks before the key, on the sheet
    model::ControlId focused;
    Qt::Key key;
    model::ControlId selected;  // the option or box that must then hold Value 1
};

class KeyboardTest : public WindowsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeyActsLikeAClick) {
    OpenSheet();
    const KeyCase c = GetParam();
    for (model::ControlId id : c.prelude) MouseClick(id);
    QWidget* w = Widget(c.focused);
    w->setFocus();
    QTest::keyClick(w, c.key);
    EXPECT_EQ(Sheet().Value(c.selected), 1);
    EXPECT_TRUE(Button(c.selected)->isChecked());
    if (Button(c.selected)->inherits("QRadioButton")) {
        EXPECT_EQ(Form2()->focusWidget(), Widget(c.selected));
    }
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest,
                         ::testing::Values(KeyCase{"SpaceOnOption",
                                                   {},
                                                   controls::RaceOption(Race::Nain),
                                                   Qt::Key_Space,
                                                   controls::RaceOption(Race::Nain)},
                                           KeyCase{"EnterOnOption",
                                                   {},
                                                   controls::RaceOption(Race::Voleur),
                                                   Qt::Key_Return,
                                                   controls::RaceOption(Race::Voleur)},
                                           KeyCase{"DownToNext",
                                                   {},
                                                   controls::RaceOption(Race::Homme),
                                                   Qt::Key_Down,
                                                   controls::RaceOption(Race::Barbare)},
                                           KeyCase{"RightToTheRaceBeside",
                                                   {},
                                                   controls::RaceOption(Race::Homme),
                                                   Qt::Key_Right,
                                                   controls::RaceOption(Race::Elfe)},
                                           KeyCase{"LeftToTheRaceBeside",
                                                   {controls::RaceOption(Race::Voleur)},
                                                   controls::RaceOption(Race::Voleur),
                                                   Qt::Key_Left,
                                                   controls::RaceOption(Race::Barbare)},
                                           KeyCase{"UpStopsAtTheTopOfItsColumn",
                                                   {controls::RaceOption(Race::Magicien)},
                                                   controls::RaceOption(Race::Magicien),
                                                   Qt::Key_Up,
                                                   controls::RaceOption(Race::Magicien)},
                                           KeyCase{"DownStopsAtTheFootOfItsColumn",
                                                   {controls::RaceOption(Race::Fee)},
                                                   controls::RaceOption(Race::Fee),
                                                   Qt::Key_Down,
                                                   controls::RaceOption(Race::Fee)},
                                           KeyCase{"RightStopsAtTheRightColumn",
                                                   {controls::RaceOption(Race::Nain)},
                                                   controls::RaceOption(Race::Nain),
                                                   Qt::Key_Right,
                                                   controls::RaceOption(Race::Nain)},
                                           KeyCase{"SpaceOnBox",
                                                   {controls::kConfirmRace},
                                                   Box(MagicColour::Bleu, 1),
                                                   Qt::Key_Space,
                                                   Box(MagicColour::Bleu, 1)},
                                           KeyCase{"EnterOnBox",
                                                   {controls::kConfirmRace},
                                                   Box(MagicColour::Noir, 1),
                                                   Qt::Key_Enter,
                                                   Box(MagicColour::Noir, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Space and Enter on the dialog's "OK" open the sheet, as its click does.
TEST_F(DeliveryTest, KeysOnOkOpenTheSheet) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        front_ = MakeFrontEnd();
        front_->Start();
        QWidget* ok = Widget(startup::kOpenSheet);
        ok->setFocus();
        QTest::keyClick(ok, key);
        EXPECT_NE(Form2(), nullptr);
        EXPECT_EQ(Form1(), nullptr);
    }
}

// In the dialog the arrows find no other option that takes a click: the selection stays.
TEST_F(DeliveryTest, ArrowsSkipTheDisabledOptions) {
    QWidget* option = Widget(startup::kCustomHero);
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Up);
    QTest::keyClick(option, Qt::Key_Down);
    EXPECT_TRUE(Button(startup::kCustomHero)->isChecked());
    EXPECT_FALSE(Button(startup::kRandomHero)->isChecked());
    EXPECT_FALSE(Button(startup::kRandomRace)->isChecked());
}

}  // namespace
}  // namespace ui_test
