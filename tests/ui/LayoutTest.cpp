// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "rules/race/RaceProfiles.h"
#include "ui/Application.h"
#include "ui/ControlViews.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
namespace {

using model::ControlKind;

// Twips to logical pixels, edge by edge, as an independent reckoning of the layout.
int Px(int twips) { return static_cast<int>(std::floor(twips / 15.0 + 0.5)); }
QRect Px(const model::Rect& r) {
    return QRect(QPoint(Px(r.left), Px(r.top)),
                 QPoint(Px(r.left + r.width) - 1, Px(r.top + r.height) - 1));
}

// Every text that a rule can write into the control, besides the one it starts with.
std::map<std::string, std::vector<std::string>> RewrittenCaptions() {
    std::map<std::string, std::vector<std::string>> texts;
    const auto of = [&](model::ControlId id) -> std::vector<std::string>& {
        return texts[std::string(controls::NameOf(id))];
    };
    for (const rules::race::RaceProfile& p : rules::race::kRaceProfiles) {
        of(controls::kRaceDescription).emplace_back(p.description);
        of(controls::kRaceCapacity).emplace_back(p.capacity);
        of(controls::kRaceVice).emplace_back(p.vice);
        of(controls::kRaceWord).emplace_back(p.word);
    }
    of(controls::kAttack) = {"4D20+5", "4D20-5", "4D12-5"};
    for (model::ControlId balance : {controls::kBalance, controls::kDemiPointsAvailable})
        of(balance) = {"100", "88"};
    of(controls::kMagicPoints) = {"25", "20"};
    for (model::ControlId digit :
         {controls::kCount, controls::kBonus, controls::kCountCopy, controls::kBonusCopy}) {
        of(digit) = {"4", "5", "8"};
    }
    for (model::ControlId sign : {controls::kBonusSign, controls::kSignCopy}) of(sign) = {"-", "+"};
    for (model::ControlId faces : {controls::kFaces, controls::kFacesCopy})
        of(faces) = {"20", "12", "10"};
    of(controls::kAttackCost) = {"48", "29"};
    for (const auto& row : controls::kAttributeControls) of(row.value) = {"48", "10"};
    return texts;
}

// The room a control's style leaves for its caption, or why the caption does not fit it.
::testing::AssertionResult CaptionFits(const QWidget& w, const QString& text) {
    const QFontMetrics metrics(w.font());
    if (text.isEmpty()) return ::testing::AssertionSuccess();
    if (qobject_cast<const QLabel*>(&w)) {
        const QRect room(0, 0, w.width(), 100000);
        const QRect used =
            metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        if (used.width() <= w.width() && used.height() <= w.height()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "wrapped text takes " << used.width() << "x" << used.height() << " of "
               << w.width() << "x" << w.height();
    }
    if (const auto* frame = dynamic_cast<const ui::FrameView*>(&w)) {
        const QRect caption = frame->CaptionRect();
        if (caption.right() < w.width() - 4 &&
            metrics.horizontalAdvance(text) + 4 <= caption.width()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "caption runs to " << caption.right();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&w);
    if (!button) return ::testing::AssertionFailure() << "no caption to measure";
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.rect = button->rect();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (button->inherits("QRadioButton")) contents = QStyle::SE_RadioButtonContents;
    if (button->inherits("QCheckBox")) contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int width = metrics.horizontalAdvance(text);
    if (width <= room.width() && room.left() >= 0 && room.right() < w.width() &&
        metrics.ascent() + metrics.descent() <= w.height()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "text is " << width << " wide, room " << room.width() << " at " << room.left();
}

class LayoutTest : public WindowsTest {
protected:
    using Visit =
        std::function<void(const model::WindowDef&, const model::ControlState&, const QWidget&)>;

    // Visits every control of the dialog, then opens the sheet and visits every one of it.
    void VisitBothWindows(const Visit& visit) {
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) OpenSheet();
            ui::FormWindow* w = pass == 0 ? Form1() : Form2();
            ASSERT_NE(w, nullptr);
            const model::FormModel& m = *w->Model();
            const auto controls = m.Controls();
            for (std::size_t i = 0; i < controls.size(); ++i) {
                SCOPED_TRACE(std::string(m.Window().Name()) + "." +
                             std::string(controls[i].Name()));
                const QWidget* widget =
                    w->ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)});
                ASSERT_NE(widget, nullptr);
                visit(*m.Window().def, controls[i], *widget);
            }
        }
    }
};

// The start-up dialog is a fixed window at its place, without any button in its title; a plain
// window for Qt, which would make a dialog or a tool window transient for a window that no
// window manager manages (what it is on the desktop, the desktop test reads).
TEST_F(LayoutTest, DialogIsAFixedTitledWindow) {
    ui::FormWindow* w = Form1();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VELDRANOX"));
    EXPECT_EQ(w->geometry(), QRect(400, 314, 221, 130));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                  Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
        EXPECT_FALSE(flags & absent) << absent;
    }
}

// Once loaded, the sheet's outer rectangle is the one its Load handler set, in pixels, grown
// by its menu bar and status bar: its place is kept.
TEST_F(LayoutTest, SheetIsAResizableWindowAtItsLoadedRect) {
    OpenSheet();
    ui::FormWindow* w = Form2();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(w->frameGeometry(), QRect(167, 8, 670, 716 + 20 + 22));
    EXPECT_EQ(w->ClientOrigin(), QPoint(0, 20));
    // On a screen that holds it, its client area fills the room between the bars and
    // nothing scrolls.
    QScrollArea* scroller = w->Scroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->geometry(), QRect(0, 20, w->width(), w->height() - 20 - 22));
    EXPECT_EQ(w->ClientArea().size(), scroller->size());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_NE(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
}

// Every control has a widget of its kind at its rectangle, inside its frame, with its name.
TEST_F(LayoutTest, EveryControlSitsAtItsRectangleInItsFrame) {
    VisitBothWindows([](const model::WindowDef&, const model::ControlState& r, const QWidget& w) {
        EXPECT_EQ(w.objectName().toStdString(), r.Name());
        // The window's own controls stand in its client area, below its menu bar if it has
        // one; on a screen that holds the window, the client area stands there unscrolled.
        const auto* window = static_cast<const ui::FormWindow*>(w.window());
        EXPECT_EQ(w.geometry(), Px(r.def->rect));
        const QWidget* parent = w.parentWidget();
        ASSERT_NE(parent, nullptr);
        if (r.HasContainer()) {
            EXPECT_EQ(parent->objectName().toStdString(), std::string(r.def->container));
        } else {
            EXPECT_EQ(parent, &window->ClientArea());
            EXPECT_EQ(parent->mapTo(window, QPoint(0, 0)), window->ClientOrigin());
        }
        switch (r.Kind()) {
            case ControlKind::Frame: EXPECT_TRUE(w.inherits("QGroupBox")); break;
            case ControlKind::Label: EXPECT_TRUE(w.inherits("QLabel")); break;
            case ControlKind::CommandButton: EXPECT_TRUE(w.inherits("QPushButton")); break;
            case ControlKind::OptionButton: EXPECT_TRUE(w.inherits("QRadioButton")); break;
            case ControlKind::CheckBox: EXPECT_TRUE(w.inherits("QCheckBox")); break;
            case ControlKind::Form: ADD_FAILURE() << "a window among the controls"; break;
        }
    });
}

// Both windows start showing their records exactly.
TEST_F(LayoutTest, BothWindowsStartAsTheirRecords) {
    EXPECT_TRUE(MirrorsRecords(*Form1()));
    OpenSheet();
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// Labels are plain left-aligned wrapped text on an opaque background, without border; the
// listed colours are drawn, the other labels take the window's.
TEST_F(LayoutTest, LabelsDrawTheirStyleAndColours) {
    VisitBothWindows([](const model::WindowDef&, const model::ControlState& r, const QWidget& w) {
        const auto* label = qobject_cast<const QLabel*>(&w);
        if (!label) return;
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(label->autoFillBackground());
        const QColor back =
            r.def->backColor
                ? QColor(r.def->backColor->red, r.def->backColor->green, r.def->backColor->blue)
                : QApplication::palette().color(QPalette::Window);
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::Window), back);
    });
}

// The colours that the sheet lists are the ones drawn, text and background.
TEST_F(LayoutTest, SheetColoursAreTheListedOnes) {
    OpenSheet();
    struct Case {
        model::ControlId id;
        QColor text;
        QColor background;
    };
    const QColor window = QApplication::palette().color(QPalette::Window);
    for (const Case& c :
         {Case{controls::kBalance, Qt::green, Qt::black},
          Case{controls::kCount, Qt::green, Qt::black},
          Case{controls::kBonus, Qt::green, Qt::black},
          Case{controls::ControlsOf(Attribute::PointDeVie).heading, Qt::blue, window},
          Case{controls::kAttackHeading, Qt::blue, window},
          Case{controls::kMagicPoints, Qt::blue, window}}) {
        SCOPED_TRACE(controls::NameOf(c.id));
        const QWidget* w = Widget(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::WindowText), c.text);
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Window), c.background);
    }
}

// The contrast of two colours, as the readability guidelines measure it: 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto lum = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop: what Qt takes from it is every role that the program's palette leaves
// unset. The program's sets them all, so the sheet keeps Fusion's light colours, and its
// blue names and counter stand on them well, wherever the window takes its palette from.
TEST_F(LayoutTest, TheSheetKeepsItsColoursOnADarkDesktop) {
    QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    const QPalette own = ui::OwnPalette();
    const QPalette seen = own.resolve(dark);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            SCOPED_TRACE(testing::Message() << "group " << g << ", role " << r);
            EXPECT_EQ(seen.color(group, role), own.color(group, role));
        }
    }
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_TRUE(fusion);
    EXPECT_EQ(own.color(QPalette::Window), fusion->standardPalette().color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), own.color(QPalette::Window));
    OpenSheet();
    for (const char* name : {"Label4", "Label10", "LabelM"}) {
        SCOPED_TRACE(name);
        const QPalette shown = Widget(name)->palette().resolve(seen);
        EXPECT_GE(Contrast(shown.color(QPalette::WindowText), shown.color(QPalette::Window)), 4.5);
    }
}

// Each control is drawn in the stand-in of its listed font at the pixel size of its points,
// and the stand-in is the face that is really drawn: installed, not substituted.
TEST_F(LayoutTest, FontsAreTheInstalledStandIns) {
    VisitBothWindows(
        [](const model::WindowDef& window, const model::ControlState& r, const QWidget& w) {
            const model::Font& listed = r.def->font.IsDefault() ? window.defaultFont : r.def->font;
            const QFontInfo drawn(w.font());
            const std::string family = drawn.family().toStdString();
            EXPECT_EQ(family, w.font().family().toStdString());
            if (listed.family == "Courier") {
                EXPECT_EQ(family, "Veldranox Mono");
            } else {
                EXPECT_EQ(listed.family, "MS Sans Serif");
                EXPECT_EQ(family, "Veldranox Sans");
            }
            EXPECT_EQ(drawn.pixelSize(), static_cast<int>(std::lround(listed.points * 4 / 3)));
            EXPECT_EQ(drawn.bold(), listed.bold);
        });
}

// No caption is cut off: every text that a control shows, or that a rule can write into it,
// fits the room its control leaves for it in the font it is drawn with; labels wrap.
TEST_F(LayoutTest, EveryCaptionFitsItsControl) {
    const auto rewritten = RewrittenCaptions();
    VisitBothWindows(
        [&](const model::WindowDef& window, const model::ControlState& r, const QWidget& w) {
            std::vector<std::string> texts{r.caption};
            if (window.name == "Form2") {
                if (const auto it = rewritten.find(std::string(r.Name())); it != rewritten.end()) {
                    texts.insert(texts.end(), it->second.begin(), it->second.end());
                }
            }
            for (const std::string& text : texts) {
                EXPECT_TRUE(CaptionFits(w, QString::fromStdString(text))) << '"' << text << '"';
            }
        });
}

}  // namespace
}  // namespace ui_test
