// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "rules/magic/MagicGrid.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace startup = forms::form1::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;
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

// The names of the controls, as the widgets carry them.
std::vector<std::string> NamesOf(const std::vector<model::ControlId>& ids) {
    std::vector<std::string> names;
    for (model::ControlId id : ids) names.emplace_back(controls::NameOf(id));
    return names;
}

// Presses Tab until the control's widget has the focus; false when Tab never reaches it.
bool TabTo(QWidget& window, const QWidget* target) {
    for (int i = 0; i < 200; ++i) {
        QWidget* at = window.focusWidget();
        if (at && at == target) return true;
        QTest::keyClick(at ? at : &window, Qt::Key_Tab);
    }
    return false;
}

// Tabs to the control and presses the key on it, as a player with no mouse does.
void Press(QWidget& window, const QWidget* target, Qt::Key key = Qt::Key_Space) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(TabTo(window, target))
        << "Tab never reaches " << target->objectName().toStdString();
    QTest::keyClick(window.focusWidget(), key);
}

struct ChainCase {
    const char* name;
    std::vector<model::ControlId> clicks;  // made with the mouse on the sheet first
    std::vector<model::ControlId> chain;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class FocusChain : public WindowsTest, public ::testing::WithParamInterface<ChainCase> {};

// In each state of the sheet Tab goes round the controls that take input, in the order a
// reader goes through the sheet, and passes over those that are off or hidden, or whose frame
// is.
TEST_P(FocusChain, VisitsTheLiveControlsInReadingOrder) {
    OpenSheet();
    for (model::ControlId click : GetParam().clicks) {
        ASSERT_TRUE(Sheet().AcceptsClick(click)) << controls::NameOf(click);
        MouseClick(click);
    }
    EXPECT_EQ(TabWalk(*Form2()), NamesOf(GetParam().chain));
}

std::vector<model::ControlId> Then(std::vector<model::ControlId> a,
                                   const std::vector<model::ControlId>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<model::ControlId> kFirstBoxes{
    Box(MagicColour::Blanc, 1), Box(MagicColour::Bleu, 1), Box(MagicColour::Noir, 1),
    Box(MagicColour::Rouge, 1), Box(MagicColour::Vert, 1)};

INSTANTIATE_TEST_SUITE_P(
    SheetStates, FocusChain,
    ::testing::Values(
        // The race group is one stop, on the race selected.
        ChainCase{"AsItOpens",
                  {},
                  {controls::RaceOption(Race::Homme), controls::kConfirmRace, controls::kQuit}},
        ChainCase{"TrollRefused",
                  {controls::RaceOption(Race::Troll)},
                  {controls::RaceOption(Race::Troll), controls::kConfirmRace, controls::kQuit}},
        ChainCase{"RaceConfirmed",
                  {controls::kConfirmRace},
                  Then(Then({controls::ControlsOf(Attribute::PointDeVie).plus,
                             controls::ControlsOf(Attribute::Force).plus,
                             controls::ControlsOf(Attribute::Endurance).plus,
                             controls::ControlsOf(Attribute::Initiative).plus,
                             controls::ControlsOf(Attribute::Vitesse).plus,
                             controls::ControlsOf(Attribute::Chance).plus, controls::kAttack},
                            kFirstBoxes),
                       {controls::kQuit})},
        ChainCase{"StepsBoughtAndBoxesTicked",
                  {controls::kConfirmRace, controls::ControlsOf(Attribute::Force).plus,
                   controls::ControlsOf(Attribute::Chance).plus, Box(MagicColour::Blanc, 1),
                   Box(MagicColour::Blanc, 2)},
                  {controls::ControlsOf(Attribute::PointDeVie).plus,
                   controls::ControlsOf(Attribute::Force).minus,
                   controls::ControlsOf(Attribute::Force).plus,
                   controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Initiative).plus,
                   controls::ControlsOf(Attribute::Vitesse).plus,
                   controls::ControlsOf(Attribute::Chance).minus,
                   controls::ControlsOf(Attribute::Chance).plus, controls::kAttack,
                   Box(MagicColour::Blanc, 2), Box(MagicColour::Blanc, 3),
                   Box(MagicColour::Bleu, 1), Box(MagicColour::Noir, 1), Box(MagicColour::Rouge, 1),
                   Box(MagicColour::Vert, 1), controls::kQuit}},
        ChainCase{
            "AttackPanelOpen",
            {controls::kConfirmRace, controls::kAttack},
            Then(kFirstBoxes, {controls::kCountUp, controls::kFacesUp, controls::kBonusUp,
                               controls::kBonusDown, controls::kCancelAttack, controls::kQuit})},
        ChainCase{
            "AttackPanelReadyToBuy",
            {controls::kConfirmRace, controls::kAttack, controls::kCountUp, controls::kFacesUp},
            Then(kFirstBoxes,
                 {controls::kCountUp, controls::kFacesUp, controls::kBonusUp, controls::kCountDown,
                  controls::kFacesDown, controls::kBonusDown, controls::kConfirmAttack,
                  controls::kCancelAttack, controls::kQuit})},
        ChainCase{"FeeConfirmed",
                  {controls::RaceOption(Race::Fee), controls::kConfirmRace},
                  Then({controls::ControlsOf(Attribute::Endurance).plus,
                        controls::ControlsOf(Attribute::Chance).plus},
                       Then(kFirstBoxes, {controls::kQuit}))}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// The start-up dialog: the one live option, then "OK" and "QUITTER".
TEST_F(WindowsTest, DialogChainSkipsItsDisabledOptions) {
    EXPECT_EQ(TabWalk(*Form1()),
              (std::vector<std::string>{std::string(startup::NameOf(startup::kCustomHero)),
                                        std::string(startup::NameOf(startup::kOpenSheet)),
                                        std::string(startup::NameOf(startup::kQuit))}));
}

// The whole sheet played with the keyboard alone, Space and Enter doing what clicks do: the
// dialog's "OK", an Elfe, two steps of Force, a box of magic, an attack of 1D10 bought, and
// "QUITTER".
TEST_F(WindowsTest, TheWholeSheetPlaysByKeyboard) {
    Press(*Form1(), Widget(startup::kOpenSheet), Qt::Key_Return);
    DeleteDiscarded();
    ASSERT_NE(Form2(), nullptr);
    ASSERT_EQ(Form1(), nullptr);
    QWidget& sheet = *Form2();

    // The arrows choose in the race group, which Tab enters on the race selected.
    ASSERT_TRUE(TabTo(sheet, Widget(controls::RaceOption(Race::Homme))));
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(Sheet().Selected(controls::RaceOption(Race::Elfe)));
    EXPECT_EQ(sheet.focusWidget(), Widget(controls::RaceOption(Race::Elfe)));
    Press(sheet, Widget(controls::kConfirmRace), Qt::Key_Enter);
    ASSERT_TRUE(Sheet().Visible(controls::kSheetFrame));
    Press(sheet, Widget(controls::ControlsOf(Attribute::Force).plus));
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(controls::ControlsOf(Attribute::Force).value), "3");
    Press(sheet, Widget(Box(MagicColour::Blanc, 1)));
    EXPECT_TRUE(Sheet().Checked(Box(MagicColour::Blanc, 1)));
    Press(sheet, Widget(controls::kAttack), Qt::Key_Return);
    ASSERT_TRUE(Sheet().Visible(controls::kAttackPanel));
    Press(sheet, Widget(controls::kFacesUp));
    for (int i = 0; i < 2; ++i) QTest::keyClick(sheet.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Sheet().Caption(controls::kAttackCost), "11");
    const double balance = Sheet().CaptionValue(controls::kBalance);
    Press(sheet, Widget(controls::kConfirmAttack), Qt::Key_Return);
    EXPECT_EQ(Sheet().Caption(controls::kAttack), "1D10+0");
    EXPECT_EQ(Sheet().CaptionValue(controls::kBalance), balance - 11);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    Press(sheet, Widget(controls::kQuit));
    EXPECT_TRUE(front_->Program().Ended());
}

// The focus shows on every kind of control that takes it, even the small "+" and the box
// without caption: a frame of the highlight colour along the edge, gone with the focus.
TEST_F(WindowsTest, FocusIsDrawnOnEveryKindOfControl) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    for (model::ControlId name : {controls::ControlsOf(Attribute::Force).plus,
                                  Box(MagicColour::Blanc, 1), controls::kAttack, controls::kQuit}) {
        QWidget* w = Widget(name);
        ASSERT_NE(w, nullptr);
        const QColor highlight = w->palette().color(QPalette::Highlight);
        const QPoint edge(0, w->height() / 2);
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus()) << controls::NameOf(name);
        EXPECT_EQ(w->grab().toImage().pixelColor(edge), highlight) << controls::NameOf(name);
        w->clearFocus();
        EXPECT_NE(w->grab().toImage().pixelColor(edge), highlight) << controls::NameOf(name);
    }
}

}  // namespace
}  // namespace ui_test
