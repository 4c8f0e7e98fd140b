// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace startup = forms::form1::controls;
using forms::Attribute;
using forms::Race;
namespace {

std::string FocusName(QWidget& window) {
    QWidget* at = window.focusWidget();
    return at ? at->objectName().toStdString() : std::string("<none>");
}

struct PlayCase {
    const char* name;
    std::vector<model::ControlId> clicks;  // with the mouse on the sheet first
    model::ControlId pressed;              // then the focus is put here and the key pressed
    Qt::Key key;
    model::ControlId focus;  // what holds the focus afterwards
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class FocusFollowsPlay : public WindowsTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        OpenSheet();
        Form2()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    }
};

// A key on a control leaves the focus where the play goes on: never on "QUITTER", and on the
// frame of a control that the key put out of reach. It goes there straight, through no other
// control on its way, which a screen reader would say: Qt hands the focus of a control hidden
// or disabled under it to the next in its chain, "QUITTER" after the attack panel.
TEST_P(FocusFollowsPlay, KeyLeavesTheFocusWhereThePlayGoesOn) {
    for (model::ControlId click : GetParam().clicks) MouseClick(click);
    QWidget* w = Widget(GetParam().pressed);
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus());
    std::vector<std::string> passed;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            passed.push_back(now ? now->objectName().toStdString() : "<none>");
        });
    QTest::keyClick(w, GetParam().key);
    QObject::disconnect(watch);
    const std::string focus(controls::NameOf(GetParam().focus));
    EXPECT_EQ(FocusName(*Form2()), focus);
    if (GetParam().focus == GetParam().pressed) {
        EXPECT_TRUE(passed.empty()) << passed.front();
    } else {
        EXPECT_EQ(passed, std::vector<std::string>{focus});
    }
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

const std::vector<model::ControlId> kPanelReady{controls::kConfirmRace, controls::kAttack,
                                                controls::kCountUp, controls::kFacesUp};

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusFollowsPlay,
    ::testing::Values(PlayCase{"RaceConfirmedGoesToFiche",
                               {},
                               controls::kConfirmRace,
                               Qt::Key_Space,
                               controls::kSheetFrame},
                      PlayCase{"AttaqueGoesToThePanel",
                               {controls::kConfirmRace},
                               controls::kAttack,
                               Qt::Key_Return,
                               controls::kAttackPanel},
                      PlayCase{"ValiderGoesBackToFiche", kPanelReady, controls::kConfirmAttack,
                               Qt::Key_Space, controls::kSheetFrame},
                      PlayCase{"AnnulerGoesBackToFiche",
                               {controls::kConfirmRace, controls::kAttack},
                               controls::kCancelAttack,
                               Qt::Key_Return,
                               controls::kSheetFrame},
                      PlayCase{
                          "PlusAtItsMaximumGivesItToFiche",
                          {controls::kConfirmRace, controls::ControlsOf(Attribute::Endurance).plus,
                           controls::ControlsOf(Attribute::Endurance).plus,
                           controls::ControlsOf(Attribute::Endurance).plus,
                           controls::ControlsOf(Attribute::Endurance).plus,
                           controls::ControlsOf(Attribute::Endurance).plus,
                           controls::ControlsOf(Attribute::Endurance).plus},
                          controls::ControlsOf(Attribute::Endurance).plus,
                          Qt::Key_Space,
                          controls::kSheetFrame},
                      PlayCase{"PlusStillLiveKeepsIt",
                               {controls::kConfirmRace},
                               controls::ControlsOf(Attribute::Force).plus,
                               Qt::Key_Space,
                               controls::ControlsOf(Attribute::Force).plus},
                      PlayCase{"DiceAtTheirLimitGiveItToThePanel",
                               {controls::kConfirmRace, controls::kAttack, controls::kCountUp,
                                controls::kCountUp},
                               controls::kCountUp,
                               Qt::Key_Space,
                               controls::kAttackPanel},
                      PlayCase{"ArrowMovesItToTheRaceBeside",
                               {},
                               controls::RaceOption(Race::Homme),
                               Qt::Key_Right,
                               controls::RaceOption(Race::Elfe)}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// Space held on a "+" buys up to the maximum and then nothing more: the repeated key lands on
// the frame, which does nothing, and never spends on the next attribute.
TEST_F(WindowsTest, ARepeatedKeyNeverReachesAnotherControl) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    Widget(controls::ControlsOf(Attribute::Endurance).plus)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) QTest::keyClick(Form2()->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(controls::ControlsOf(Attribute::Endurance).value), "8")
        << "Endurance at its maximum";
    EXPECT_EQ(Sheet().Caption(controls::kBalance), "73") << "7 steps of 1 demi-point, no more";
    EXPECT_EQ(Sheet().Caption(controls::ControlsOf(Attribute::Initiative).value), "0")
        << "Initiative untouched";
    EXPECT_EQ(FocusName(*Form2()), controls::NameOf(controls::kSheetFrame));

    // And the minus of Force, pressed five times after one purchase, sells that one step only.
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Widget(controls::ControlsOf(Attribute::Force).minus)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) QTest::keyClick(Form2()->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(controls::ControlsOf(Attribute::Force).value), "1");
    EXPECT_EQ(Sheet().Caption(controls::kBalance), "73");
    EXPECT_EQ(FocusName(*Form2()), controls::NameOf(controls::kSheetFrame));

    // Enter on the frame does nothing either, and Tab goes on from it into its controls.
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Sheet().Caption(controls::kBalance), "73");
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(*Form2()),
              controls::NameOf(controls::ControlsOf(Attribute::PointDeVie).plus))
        << "the first live control of FICHE";
}

// From the attack panel that "Attaque" gave the focus to, Tab goes into the panel, not through
// the magic grid first; Shift+Tab from FICHE goes back past the locked races to "QUITTER".
TEST_F(WindowsTest, TabGoesOnFromTheFrameThatHoldsTheFocus) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    Widget(controls::kAttack)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(controls::kAttack), Qt::Key_Space);
    ASSERT_EQ(FocusName(*Form2()), controls::NameOf(controls::kAttackPanel));
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(*Form2()), controls::NameOf(controls::kCountUp));
    Widget(controls::kCancelAttack)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(controls::kCancelAttack), Qt::Key_Space);
    ASSERT_EQ(FocusName(*Form2()), controls::NameOf(controls::kSheetFrame));
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(*Form2()), controls::NameOf(controls::kQuit));
}

// The frame that holds the focus shows it: its caption is framed in the highlight colour.
TEST_F(WindowsTest, AFocusedFrameShowsIt) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    QWidget* frame = Widget(controls::kSheetFrame);
    const QColor highlight = frame->palette().color(QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage image = frame->grab().toImage();
        int n = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == highlight;
        }
        return n;
    };
    frame->clearFocus();
    EXPECT_EQ(highlighted(), 0);
    frame->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(frame->hasFocus());
    EXPECT_GT(highlighted(), 20);
}

// The sheet opens with the focus on the race selected; the dialog opens on its one live option,
// and Enter there answers it by "OK", its default button.
TEST_F(WindowsTest, WindowsOpenWithTheFocusOnTheirSelectedOption) {
    EXPECT_EQ(FocusName(*Form1()), startup::NameOf(startup::kCustomHero));
    EXPECT_TRUE(qobject_cast<QPushButton*>(Widget(startup::kOpenSheet))->isDefault());
    Form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1()));
    QTest::keyClick(Form1()->focusWidget(), Qt::Key_Return);
    DeleteDiscarded();
    ASSERT_NE(Form2(), nullptr) << "Enter pressed OK";
    EXPECT_EQ(FocusName(*Form2()), controls::NameOf(controls::RaceOption(Race::Homme)));
}

}  // namespace
}  // namespace ui_test
