// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"

namespace ui_test {
namespace {

std::string FocusName(QWidget& window) {
    QWidget* at = window.focusWidget();
    return at ? at->objectName().toStdString() : std::string("<none>");
}

struct PlayCase {
    const char* name;
    std::vector<std::string> clicks;  // with the mouse on the sheet first
    const char* pressed;              // then the focus is put here and the key pressed
    Qt::Key key;
    const char* focus;  // what holds the focus afterwards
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
    for (const std::string& click : GetParam().clicks) MouseClick(click);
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
    EXPECT_EQ(FocusName(*Form2()), GetParam().focus);
    if (std::string(GetParam().focus) == GetParam().pressed) {
        EXPECT_TRUE(passed.empty()) << passed.front();
    } else {
        EXPECT_EQ(passed, std::vector<std::string>{GetParam().focus});
    }
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

const std::vector<std::string> kPanelReady{"Command1", "Command13", "Command17", "Command19"};

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusFollowsPlay,
    ::testing::Values(
        PlayCase{"RaceConfirmedGoesToFiche", {}, "Command1", Qt::Key_Space, "Frame2"},
        PlayCase{"AttaqueGoesToThePanel", {"Command1"}, "Command13", Qt::Key_Return, "Frame6"},
        PlayCase{"ValiderGoesBackToFiche", kPanelReady, "Command23", Qt::Key_Space, "Frame2"},
        PlayCase{"AnnulerGoesBackToFiche", {"Command1", "Command13"}, "Command27",
                 Qt::Key_Return, "Frame2"},
        PlayCase{"PlusAtItsMaximumGivesItToFiche",
                 {"Command1", "Command7", "Command7", "Command7", "Command7", "Command7",
                  "Command7"},
                 "Command7", Qt::Key_Space, "Frame2"},
        PlayCase{"PlusStillLiveKeepsIt", {"Command1"}, "Command5", Qt::Key_Space, "Command5"},
        PlayCase{"DiceAtTheirLimitGiveItToThePanel",
                 {"Command1", "Command13", "Command17", "Command17"}, "Command17",
                 Qt::Key_Space, "Frame6"},
        PlayCase{"ArrowMovesItToTheRaceBeside", {}, "Option2", Qt::Key_Right, "Option6"}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// Space held on a "+" buys up to the maximum and then nothing more: the repeated key lands on
// the frame, which does nothing, and never spends on the next attribute.
TEST_F(WindowsTest, ARepeatedKeyNeverReachesAnotherControl) {
    OpenSheet();
    MouseClick("Command1");
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    Widget("Command7")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) QTest::keyClick(Form2()->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(Id("Label15")), "8") << "Endurance at its maximum";
    EXPECT_EQ(Sheet().Caption(Id("Label12")), "73") << "7 steps of 1 demi-point, no more";
    EXPECT_EQ(Sheet().Caption(Id("Label16")), "0") << "Initiative untouched";
    EXPECT_EQ(FocusName(*Form2()), "Frame2");

    // And the minus of Force, pressed five times after one purchase, sells that one step only.
    MouseClick("Command5");
    Widget("Command4")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) QTest::keyClick(Form2()->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(Id("Label14")), "1");
    EXPECT_EQ(Sheet().Caption(Id("Label12")), "73");
    EXPECT_EQ(FocusName(*Form2()), "Frame2");

    // Enter on the frame does nothing either, and Tab goes on from it into its controls.
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Sheet().Caption(Id("Label12")), "73");
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(*Form2()), "Command3") << "the first live control of FICHE";
}

// From the attack panel that "Attaque" gave the focus to, Tab goes into the panel, not through
// the magic grid first; Shift+Tab from FICHE goes back past the locked races to "QUITTER".
TEST_F(WindowsTest, TabGoesOnFromTheFrameThatHoldsTheFocus) {
    OpenSheet();
    MouseClick("Command1");
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    Widget("Command13")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget("Command13"), Qt::Key_Space);
    ASSERT_EQ(FocusName(*Form2()), "Frame6");
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(*Form2()), "Command17");
    Widget("Command27")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget("Command27"), Qt::Key_Space);
    ASSERT_EQ(FocusName(*Form2()), "Frame2");
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(*Form2()), "Command15");
}

// The frame that holds the focus shows it: its caption is framed in the highlight colour.
TEST_F(WindowsTest, AFocusedFrameShowsIt) {
    OpenSheet();
    MouseClick("Command1");
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    QWidget* frame = Widget("Frame2");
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
    EXPECT_EQ(FocusName(*Form1()), "Option3");
    EXPECT_TRUE(qobject_cast<QPushButton*>(Widget("Command1"))->isDefault());
    Form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1()));
    QTest::keyClick(Form1()->focusWidget(), Qt::Key_Return);
    DeleteDiscarded();
    ASSERT_NE(Form2(), nullptr) << "Enter pressed OK";
    EXPECT_EQ(FocusName(*Form2()), "Option2");
}

}  // namespace
}  // namespace ui_test
