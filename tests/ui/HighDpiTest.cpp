// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <string>

#include "WindowsFixture.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "ui/Twips.h"

// Run with QT_SCALE_FACTOR=2: the windows are drawn at twice their size on the device, and
// nothing else changes.
namespace ui_test {

namespace controls = forms::form2::controls;
namespace {

using HighDpiTest = WindowsTest;

// Each control keeps the logical place its twips give it, so that the whole window, and every
// control in it, covers exactly twice as many device pixels each way, and the controls keep
// their places relative to each other.
::testing::AssertionResult TwiceAsLarge(ui::FormWindow& window) {
    if (window.devicePixelRatioF() != 2.0) {
        return ::testing::AssertionFailure() << "device pixel ratio " << window.devicePixelRatioF();
    }
    const QPixmap shot = window.grab();
    if (shot.size() != window.size() * 2) {
        return ::testing::AssertionFailure()
               << "drawn at " << shot.width() << " x " << shot.height() << " for a window of "
               << window.width() << " x " << window.height();
    }
    const model::FormModel& m = *window.Model();
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        const model::ControlState& r = m.Controls()[i];
        QWidget* w = window.ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)});
        if (w->geometry() != ui::ToPixels(r.def->rect)) {
            return ::testing::AssertionFailure() << r.Name() << " moved at scale 2";
        }
        if (w->isVisible() && w->grab().size() != w->size() * 2) {
            return ::testing::AssertionFailure() << r.Name() << " is not drawn at twice its size";
        }
    }
    return ::testing::AssertionSuccess();
}

// Text drawn for the device rather than enlarged: an enlarged picture is made of 2 x 2 blocks
// of one colour, while glyphs drawn at the device's size have edges inside such blocks.
double ShareOfBlocksWithFinerEdges(const QImage& image) {
    int inked = 0, finer = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb a = image.pixel(x, y);
            const bool uniform = image.pixel(x + 1, y) == a && image.pixel(x, y + 1) == a &&
                                 image.pixel(x + 1, y + 1) == a;
            const bool background = uniform && a == image.pixel(0, 0);
            if (background) continue;
            ++inked;
            if (!uniform) ++finer;
        }
    }
    return inked ? static_cast<double>(finer) / inked : 0.0;
}

// The start-up dialog at scale 2.
TEST_F(HighDpiTest, TheDialogIsTwiceAsLarge) {
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2") << "run this test with QT_SCALE_FACTOR=2";
    EXPECT_EQ(Form1()->size(), ui::ToPixels(forms::form1::kWindow.client).size());
    EXPECT_TRUE(TwiceAsLarge(*Form1()));
}

// The sheet at scale 2, with its race confirmed and the attack panel open so that every
// frame shows.
TEST_F(HighDpiTest, TheSheetIsTwiceAsLargeInEveryFrame) {
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2") << "run this test with QT_SCALE_FACTOR=2";
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    MouseClick(controls::kAttack);
    EXPECT_TRUE(TwiceAsLarge(*Form2()));
    // The sheet's place fixes its outer rectangle, frame included; the frame is the window
    // manager's, at its own scale, and the client area takes what it leaves. The menu bar and
    // the status bar add their heights, in twips too.
    // On this screen, too short for it, the window is no taller than the available area.
    ASSERT_TRUE(Sheet().Window().rectIsOuter);
    EXPECT_EQ(Form2()->frameGeometry().size(),
              (ui::ToPixels(Sheet().Window().rect).size() +
               QSize(0, ui::ToPixels(ui::kMenuBarTwips) + ui::ToPixels(ui::kStatusBarTwips)))
                  .boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
}

// The description's text is drawn at the device's size: most inked blocks of 2 x 2 device
// pixels hold an edge finer than the block.
TEST_F(HighDpiTest, TextIsDrawnCrispAtTheLargerSize) {
    OpenSheet();
    const QImage text = Widget(controls::kRaceDescription)->grab().toImage();
    ASSERT_EQ(text.devicePixelRatio(), 2.0);
    EXPECT_GT(ShareOfBlocksWithFinerEdges(text), 0.3);
    const QImage enlarged = Widget(controls::kRaceDescription)
                                ->grab()
                                .toImage()
                                .scaled(text.size() / 2)
                                .scaled(text.size());
    EXPECT_LT(ShareOfBlocksWithFinerEdges(enlarged), 0.05) << "the measure tells them apart";
}

}  // namespace
}  // namespace ui_test
