// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "ui/WindowFit.h"

// Run at a scale factor of 2 on a screen of 1600 x 1200 device pixels: 800 x 600 logical
// pixels, where the sheet at its place in twips would run off the right and bottom edges.
namespace ui_test {

namespace controls = forms::form2::controls;
namespace {

struct FitCase {
    const char* name;
    QRect window;
    QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitInto : public ::testing::TestWithParam<FitCase> {};

// A window keeps its place when it fits, is moved as little as it takes when it does not, and
// along an axis where it is larger than the area it starts at the area's edge.
TEST_P(FitInto, MovesAsLittleAsItTakes) {
    const QRect area(0, 30, 800, 570);  // a panel takes the top 30 pixels
    EXPECT_EQ(ui::FitInto(GetParam().window, area), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitInto,
    ::testing::Values(FitCase{"Fits", {100, 100, 300, 200}, {100, 100, 300, 200}},
                      FitCase{"PastTheRight", {600, 100, 300, 200}, {500, 100, 300, 200}},
                      FitCase{"PastTheBottom", {100, 500, 300, 200}, {100, 400, 300, 200}},
                      FitCase{"AboveTheTop", {100, 0, 300, 200}, {100, 30, 300, 200}},
                      FitCase{"LeftOfTheLeft", {-50, 100, 300, 200}, {0, 100, 300, 200}},
                      FitCase{"TallerThanTheArea", {100, 100, 300, 700}, {100, 30, 300, 700}},
                      FitCase{"LargerThanTheArea", {50, 50, 900, 700}, {0, 30, 900, 700}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

using WindowFitTest = WindowsTest;

// The sheet, too tall for the screen and too far right at its place, is brought onto it: its
// left edge moved just enough, its top at the top of the available area, and no taller than
// the area, its client area scrolled; "Valider" and "Annuler" come into view with the focus.
// The small dialog keeps its place.
TEST_F(WindowFitTest, TheSheetIsBroughtOntoASmallScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600)) << "the test's screen at scale 2";
    EXPECT_EQ(Form1()->geometry(), QRect(400, 314, 221, 130)) << "the dialog fits as it is";

    OpenSheet();
    ui::FormWindow& sheet = *Form2();
    const QRect frame = sheet.frameGeometry();
    EXPECT_EQ(frame.top(), area.top());
    EXPECT_EQ(frame.right(), area.right()) << "moved left just enough";
    EXPECT_EQ(frame.size(), QSize(670, 600)) << "as wide as it was, as tall as the screen";

    MouseClick(controls::kConfirmRace);
    MouseClick(controls::kAttack);
    const QWidget* view = sheet.Scroller()->viewport();
    const QRect seen(view->mapToGlobal(QPoint(0, 0)), view->size());
    for (model::ControlId answer : {controls::kConfirmAttack, controls::kCancelAttack}) {
        QWidget& w = *Widget(answer);
        w.setFocus(Qt::TabFocusReason);
        const QRect onScreen(w.mapToGlobal(QPoint(0, 0)), w.size());
        EXPECT_TRUE(seen.contains(onScreen)) << controls::NameOf(answer);
        EXPECT_TRUE(area.contains(onScreen)) << controls::NameOf(answer);
    }
}

}  // namespace
}  // namespace ui_test
