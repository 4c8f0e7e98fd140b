#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "ui/KeptLooks.h"

// Controls copy the pixels of a look they had before instead of drawing it again. Whatever the
// sheet went through, what they copy must be, pixel for pixel, what they would draw in place:
// a look kept for another caption, colour, state or focus must never come back.
namespace ui_test {
namespace {

QImage Shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the window's backing store holds once Qt has painted what it had to.
QImage OnScreen(QWidget& w) {
    QCoreApplication::processEvents();
    return w.screen()
        ->grabWindow(w.winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

::testing::AssertionResult SamePixels(const QImage& kept, const QImage& inPlace) {
    if (kept.size() != inPlace.size()) {
        return ::testing::AssertionFailure()
               << "the pictures differ in size: " << kept.width() << " x " << kept.height()
               << " against " << inPlace.width() << " x " << inPlace.height();
    }
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            if (kept.pixel(x, y) == inPlace.pixel(x, y)) continue;
            return ::testing::AssertionFailure()
                   << "first differing device pixel (" << x << ", " << y << "): kept "
                   << QColor::fromRgba(kept.pixel(x, y)).name(QColor::HexArgb).toStdString()
                   << ", in place "
                   << QColor::fromRgba(inPlace.pixel(x, y)).name(QColor::HexArgb).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

class KeptLooksTest : public WindowsTest {
protected:
    void TearDown() override {
        ui::KeptLooks::SetKeeping(true);
        WindowsTest::TearDown();
    }

    // The window as its controls draw it in place, then as they draw it once their looks are
    // kept (a look is kept at its second drawing), which must be the same; and the same again
    // on screen, where only the changed controls were painted after the last click, under
    // clips of Qt's own.
    ::testing::AssertionResult DrawsAsInPlace(QWidget& window) {
        QCoreApplication::processEvents();
        ui::KeptLooks::SetKeeping(false);
        const QImage inPlace = Shot(window);
        ui::KeptLooks::SetKeeping(true);
        // At other scales the off-screen platform hands the window back at its size in
        // pixels, not in device pixels.
        if (window.devicePixelRatioF() == 1) {
            if (auto same = SamePixels(OnScreen(window), inPlace); !same) {
                return same << " (on screen)";
            }
        }
        Shot(window);
        Shot(window);
        const std::size_t copiesBefore = ui::KeptLooks::CopiesPainted();
        const QImage kept = Shot(window);
        if (ui::KeptLooks::CopiesPainted() == copiesBefore) {
            return ::testing::AssertionFailure() << "no control drew from kept pixels";
        }
        return SamePixels(kept, inPlace);
    }
};

// Step by step through a game: races chosen and chosen again, the confirmation, points bought
// and sold, magic boxes ticked and unticked, the attack panel opened, changed, cancelled and
// confirmed. The controls go back to looks they had before, with other captions, colours and
// states in between.
TEST_F(KeptLooksTest, TheSheetDrawsFromKeptLooksWhatItDrawsInPlace) {
    OpenSheet();
    const std::vector<std::string> clicks = {
        "Option1",   "Option2",   "Option1",   "Option8",   "Option5",   "Command1",
        "Command5",  "Command5",  "Command4",  "Command25", "Check1",    "Check2",
        "Check2",    "Check6",    "Command13", "Command19", "Command20", "Command17",
        "Command27", "Command13", "Command21", "Command23", "Command16", "Check1",
    };
    ASSERT_TRUE(DrawsAsInPlace(*Form2())) << "the sheet as it opens";
    for (const std::string& name : clicks) {
        QAbstractButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        if (!button->isEnabled() || !button->isVisible()) continue;
        button->click();
        DeleteDiscarded();
        ASSERT_NE(Form2(), nullptr);
        ASSERT_TRUE(DrawsAsInPlace(*Form2())) << "after " << name;
    }
}

// The focus frame is part of a button's look: with it and without it, on a push button, an
// option and a check box, and after the focus has left each of them.
TEST_F(KeptLooksTest, FocusIsPartOfTheLook) {
    OpenSheet();
    ui::FormWindow& sheet = *Form2();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    for (const char* name : {"Command1", "Option3", "Command1"}) {
        Widget(name)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Widget(name)->hasFocus()) << name;
        ASSERT_TRUE(DrawsAsInPlace(sheet)) << "focus on " << name;
    }
    Button("Command1")->click();
    for (const char* name : {"Check1", "Command5", "Check1"}) {
        Widget(name)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Widget(name)->hasFocus()) << name;
        ASSERT_TRUE(DrawsAsInPlace(sheet)) << "focus on " << name;
    }
    if (QWidget* focused = sheet.focusWidget()) focused->clearFocus();
    EXPECT_TRUE(DrawsAsInPlace(sheet)) << "no focus";
}

}  // namespace
}  // namespace ui_test
