// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"

namespace ui_test {
namespace {

// The names of the controls that Tab visits, from the window's first one round to it again.
std::vector<std::string> TabWalk(QWidget& window) {
    std::vector<std::string> names;
    // From the window itself, as when it opens: whatever a click focused is let go.
    if (QWidget* focused = window.focusWidget()) focused->clearFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* first = window.focusWidget();
    if (!first) return names;
    for (QWidget* at = first; names.size() < 200;) {
        names.push_back(at->objectName().toStdString());
        QTest::keyClick(at, Qt::Key_Tab);
        at = window.focusWidget();
        if (!at || at == first) break;
    }
    return names;
}

// Presses Tab until the control of that name has the focus; false when Tab never reaches it.
bool TabTo(QWidget& window, const std::string& name) {
    for (int i = 0; i < 200; ++i) {
        QWidget* at = window.focusWidget();
        if (at && at->objectName().toStdString() == name) return true;
        QTest::keyClick(at ? at : &window, Qt::Key_Tab);
    }
    return false;
}

// Tabs to the control and presses the key on it, as a player with no mouse does.
void Press(QWidget& window, const std::string& name, Qt::Key key = Qt::Key_Space) {
    ASSERT_TRUE(TabTo(window, name)) << "Tab never reaches " << name;
    QTest::keyClick(window.focusWidget(), key);
}

struct ChainCase {
    const char* name;
    std::vector<std::string> clicks;  // made with the mouse on the sheet first
    std::vector<std::string> chain;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusChain : public WindowsTest, public ::testing::WithParamInterface<ChainCase> {};

// In each state of the sheet Tab goes round the controls that take input, in the order a
// reader goes through the sheet, and passes over those that are off or hidden, or whose frame
// is.
TEST_P(FocusChain, VisitsTheLiveControlsInReadingOrder) {
    OpenSheet();
    for (const std::string& click : GetParam().clicks) {
        ASSERT_TRUE(Sheet().AcceptsClick(Id(click))) << click;
        MouseClick(click);
    }
    EXPECT_EQ(TabWalk(*Form2()), GetParam().chain);
}


std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kFirstBoxes{"Check1", "Check6", "Check11", "Check16", "Check21"};

INSTANTIATE_TEST_SUITE_P(
    SheetStates, FocusChain,
    ::testing::Values(
        // The race group is one stop, on the race selected.
        ChainCase{"AsItOpens", {}, {"Option2", "Command1", "Command15"}},
        ChainCase{"TrollRefused", {"Option4"}, {"Option4", "Command1", "Command15"}},
        ChainCase{"RaceConfirmed",
                  {"Command1"},
                  Then(Then({"Command3", "Command5", "Command7", "Command9", "Command25",
                             "Command11", "Command13"},
                            kFirstBoxes),
                       {"Command15"})},
        ChainCase{"StepsBoughtAndBoxesTicked",
                  {"Command1", "Command5", "Command11", "Check1", "Check2"},
                  {"Command3", "Command4", "Command5", "Command7", "Command9", "Command25",
                   "Command10", "Command11", "Command13", "Check2", "Check3", "Check6",
                   "Check11", "Check16", "Check21", "Command15"}},
        ChainCase{"AttackPanelOpen",
                  {"Command1", "Command13"},
                  Then(kFirstBoxes, {"Command17", "Command19", "Command21", "Command22",
                                     "Command27", "Command15"})},
        ChainCase{"AttackPanelReadyToBuy",
                  {"Command1", "Command13", "Command17", "Command19"},
                  Then(kFirstBoxes,
                       {"Command17", "Command19", "Command21", "Command18", "Command20",
                        "Command22", "Command23", "Command27", "Command15"})},
        ChainCase{"FeeConfirmed",
                  {"Option8", "Command1"},
                  Then({"Command7", "Command11"}, Then(kFirstBoxes, {"Command15"}))}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// The start-up dialog: the one live option, then "OK" and "QUITTER".
TEST_F(WindowsTest, DialogChainSkipsItsDisabledOptions) {
    EXPECT_EQ(TabWalk(*Form1()), (std::vector<std::string>{"Option3", "Command1", "Command2"}));
}

// The whole sheet played with the keyboard alone, Space and Enter doing what clicks do: the
// dialog's "OK", an Elfe, two steps of Force, a box of magic, an attack of 1D10 bought, and
// "QUITTER".
TEST_F(WindowsTest, TheWholeSheetPlaysByKeyboard) {
    Press(*Form1(), "Command1", Qt::Key_Return);
    DeleteDiscarded();
    ASSERT_NE(Form2(), nullptr);
    ASSERT_EQ(Form1(), nullptr);
    QWidget& sheet = *Form2();

    // The arrows choose in the race group, which Tab enters on the race selected.
    ASSERT_TRUE(TabTo(sheet, "Option2"));
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(Sheet().Selected(Id("Option6")));
    EXPECT_EQ(sheet.focusWidget()->objectName(), QStringLiteral("Option6"));
    Press(sheet, "Command1", Qt::Key_Enter);
    ASSERT_TRUE(Sheet().Visible(Id("Frame2")));
    Press(sheet, "Command5");
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(Id("Label14")), "3");
    Press(sheet, "Check1");
    EXPECT_TRUE(Sheet().Checked(Id("Check1")));
    Press(sheet, "Command13", Qt::Key_Return);
    ASSERT_TRUE(Sheet().Visible(Id("Frame6")));
    Press(sheet, "Command19");
    for (int i = 0; i < 2; ++i) QTest::keyClick(sheet.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(Id("Label52")), "11");
    const double balance = Sheet().CaptionValue(Id("Label12"));
    Press(sheet, "Command23", Qt::Key_Return);
    EXPECT_EQ(Sheet().Caption(Id("Command13")), "1D10+0");
    EXPECT_EQ(Sheet().CaptionValue(Id("Label12")), balance - 11);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    Press(sheet, "Command15");
    EXPECT_TRUE(front_->Program().Ended());
}

// The focus shows on every kind of control that takes it, even the small "+" and the box
// without caption: a frame of the highlight colour along the edge, gone with the focus.
TEST_F(WindowsTest, FocusIsDrawnOnEveryKindOfControl) {
    OpenSheet();
    MouseClick("Command1");
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    for (const char* name : {"Command5", "Check1", "Command13", "Command15"}) {
        QWidget* w = Widget(name);
        ASSERT_NE(w, nullptr);
        const QColor highlight = w->palette().color(QPalette::Highlight);
        const QPoint edge(0, w->height() / 2);
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus()) << name;
        EXPECT_EQ(w->grab().toImage().pixelColor(edge), highlight) << name;
        w->clearFocus();
        EXPECT_NE(w->grab().toImage().pixelColor(edge), highlight) << name;
    }
}

}  // namespace
}  // namespace ui_test
