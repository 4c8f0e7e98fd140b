#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form2.h"
#include "rules/race/RaceProfiles.h"
#include "ui/ControlViews.h"
#include "ui/FontStandIns.h"
#include "ui/Text.h"
#include "ui/TextKeepingStyle.h"
#include "ui/Twips.h"

// The captions that labels and the program's style draw from kept layouts must be, pixel for
// pixel, what QLabel and plain Fusion draw. The match rests on how this Qt lays text out: these
// tests are what notices if a new one lays it out otherwise. They run at scales 1 and 2.
namespace ui_test {
namespace {

// The sheet's control of that name, whose font, colours and size a case borrows.
const model::ControlDef& Def(std::string_view name) {
    return forms::form2::kControls[model::FindControlIn(forms::form2::kControls, name).index];
}

QImage Grab(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The same device pixels. On a mismatch, names the first pixel that differs and leaves both
// pictures in a folder of their own for whoever looks into it.
::testing::AssertionResult SamePixels(const QImage& kept, const QImage& qt,
                                      const std::string& name) {
    std::string difference;
    if (kept.size() != qt.size() || kept.devicePixelRatio() != qt.devicePixelRatio()) {
        difference = "kept " + std::to_string(kept.width()) + " x " +
                     std::to_string(kept.height()) + " at " +
                     std::to_string(kept.devicePixelRatio()) + ", Qt's " +
                     std::to_string(qt.width()) + " x " + std::to_string(qt.height()) + " at " +
                     std::to_string(qt.devicePixelRatio());
    } else {
        for (int y = 0; y < kept.height() && difference.empty(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                const QRgb a = kept.pixel(x, y);
                const QRgb b = qt.pixel(x, y);
                if (a == b) continue;
                difference = "first differing device pixel (" + std::to_string(x) + ", " +
                             std::to_string(y) + "): kept " +
                             QColor::fromRgba(a).name(QColor::HexArgb).toStdString() +
                             ", Qt's " + QColor::fromRgba(b).name(QColor::HexArgb).toStdString();
                break;
            }
        }
    }
    if (difference.empty()) return ::testing::AssertionSuccess();
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kept-text-XXXXXX"));
    dir.setAutoRemove(false);
    std::string saved = " (no folder for the pictures)";
    if (dir.isValid()) {
        const QString base = QString::fromStdString(name);
        const QString keptPath = dir.filePath(base + QStringLiteral("-kept.png"));
        const QString qtPath = dir.filePath(base + QStringLiteral("-qt.png"));
        kept.save(keptPath);
        qt.save(qtPath);
        saved = "\n  kept: " + keptPath.toStdString() + "\n  Qt's: " + qtPath.toStdString();
    }
    return ::testing::AssertionFailure() << name << ": " << difference << saved;
}

// A window to draw in, shown and active so that a control can hold the focus, with the plain
// Fusion that the program's style wraps.
class KeptTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion"))); }
    static void TearDownTestSuite() { fusion_.reset(); }

    void SetUp() override {
        ASSERT_NE(fusion_, nullptr) << "no Fusion style in this Qt";
        ASSERT_NE(dynamic_cast<ui::TextKeepingStyle*>(QApplication::style()), nullptr)
            << "the tests' application does not draw with the program's style";
        host_ = std::make_unique<QWidget>();
        host_->resize(800, 400);
        host_->show();
        host_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
    }
    void TearDown() override { host_.reset(); }

    static inline std::unique_ptr<QStyle> fusion_;
    std::unique_ptr<QWidget> host_;
};

// A race as a test's name may spell it: letters and digits only.
std::string RaceName(rules::race::Race race) {
    using rules::race::Race;
    switch (race) {
        case Race::Magicien: return "magicien";
        case Race::Homme: return "homme";
        case Race::Barbare: return "barbare";
        case Race::Troll: return "troll";
        case Race::Nain: return "nain";
        case Race::Elfe: return "elfe";
        case Race::Voleur: return "voleur";
        case Race::Fee: return "fee";
    }
    return "race";
}

struct LabelCase {
    std::string name;             // of the case, for the report and the pictures
    std::string_view control;     // whose font, colours and size the label takes
    std::string_view caption;
    bool enabled = true;
};

std::vector<LabelCase> LabelCases() {
    std::vector<LabelCase> cases;
    const auto both = [&](const std::string& name, std::string_view control,
                          std::string_view caption) {
        cases.push_back({name, control, caption, true});
        cases.push_back({name + "_disabled", control, caption, false});
    };
    for (const rules::race::RaceProfile& p : rules::race::kRaceProfiles) {
        const std::string race = RaceName(p.race);
        both("description_" + race, "Label1", p.description);
        both("capacity_" + race, "Label2", p.capacity);
    }
    both("one_line", "Label3", "VICE : Avarice");
    both("narrow_face", "Label41", "Vous êtes sur le point d'attribuer");
    both("credit_two_lines", "Label11", Def("Label11").caption);
    both("courier_heading", "Label4", Def("Label4").caption);
    both("courier_colour_row", "Label32", "Bleu  :");
    both("magic_points", "Label37", "Point de Magie :");
    both("balance_dice_font", "Label12", "80");
    both("negative_balance", "Label12", "-4");
    for (std::string_view digit : {"1", "D", "4", "+", "0"}) {
        both("dice_" + std::string(digit == "+" ? "plus" : digit), "Label40", digit);
    }
    both("magic_points_large", "LabelM", "5");
    // A text far taller than its label: the lines below the room are clipped, not drawn.
    both("overflowing", "Label2", rules::race::kRaceProfiles[0].description);
    both("empty", "Label1", "");
    return cases;
}

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class KeptLabelTest : public KeptTextTest, public ::testing::WithParamInterface<LabelCase> {};

// A LabelView draws its caption as a plain QLabel set up the same way, at its first paint and
// again from the layout it kept.
TEST_P(KeptLabelTest, DrawsAsQLabel) {
    const LabelCase& c = GetParam();
    const model::ControlDef& def = Def(c.control);
    auto* kept = new ui::LabelView(host_.get());
    auto* qt = new QLabel(host_.get());
    qt->setTextFormat(Qt::PlainText);
    qt->setWordWrap(true);
    qt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt->setFrameShape(QFrame::NoFrame);
    qt->setMargin(0);
    qt->setIndent(0);
    qt->setAutoFillBackground(true);
    QPalette palette;
    if (def.foreColor) {
        palette.setColor(QPalette::WindowText,
                         QColor(def.foreColor->red, def.foreColor->green, def.foreColor->blue));
    }
    if (def.backColor) {
        palette.setColor(QPalette::Window,
                         QColor(def.backColor->red, def.backColor->green, def.backColor->blue));
    }
    const QFont font = ui::ControlFont(forms::form2::kWindow, def);
    const QRect rect = ui::ToPixels(def.rect);
    for (QLabel* label : {static_cast<QLabel*>(kept), qt}) {
        label->setFont(font);
        label->setPalette(palette);
        label->setText(ui::ToQString(c.caption));
        label->setEnabled(c.enabled);
        label->setGeometry(rect);
        label->show();
    }
    EXPECT_TRUE(SamePixels(Grab(*kept), Grab(*qt), c.name));
    EXPECT_TRUE(SamePixels(Grab(*kept), Grab(*qt), c.name + "_again"));
}

INSTANTIATE_TEST_SUITE_P(Captions, KeptLabelTest, ::testing::ValuesIn(LabelCases()),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             return info.param.name;
                         });

// One label shown caption after caption, narrowed, widened and refonted, as the description
// is when the race changes: the kept layout never outlives what it was made for.
TEST_F(KeptTextTest, ALabelLaysOutAgainWhenItsCaptionFontOrSizeChanges) {
    auto* kept = new ui::LabelView(host_.get());
    auto* qt = new QLabel(host_.get());
    qt->setTextFormat(Qt::PlainText);
    qt->setWordWrap(true);
    qt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt->setMargin(0);
    qt->setIndent(0);
    qt->setAutoFillBackground(true);
    const QRect wide = ui::ToPixels(Def("Label1").rect);
    const QRect narrow(wide.topLeft(), QSize(wide.width() / 2, wide.height()));
    const QFont normal = ui::ControlFont(forms::form2::kWindow, Def("Label1"));
    const QFont bold = ui::ControlFont(forms::form2::kWindow, Def("Label2"));
    struct Step {
        std::string_view caption;
        QRect rect;
        QFont font;
    };
    const auto& races = rules::race::kRaceProfiles;
    const Step steps[] = {
        {races[1].description, wide, normal},   {races[0].description, wide, normal},
        {races[0].description, narrow, normal}, {races[0].description, narrow, bold},
        {races[1].description, wide, normal},   {"", wide, normal},
        {races[7].description, wide, normal},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        for (QLabel* label : {static_cast<QLabel*>(kept), qt}) {
            label->setFont(steps[i].font);
            label->setText(ui::ToQString(steps[i].caption));
            label->setGeometry(steps[i].rect);
            label->show();
        }
        EXPECT_TRUE(SamePixels(Grab(*kept), Grab(*qt), "step" + std::to_string(i)));
    }
}

enum class Kind { Push, Radio, Check, Group, Frame };

struct ButtonCase {
    std::string name;
    Kind kind;
    std::string_view control;  // whose font and size the widget takes
    std::string_view caption;
    bool enabled = true;
    bool checked = false;
    bool focus = false;
};

std::vector<ButtonCase> ButtonCases() {
    std::vector<ButtonCase> cases;
    // Every combination of enabled, checked (where it is drawn) and focus (where it is taken).
    const auto all = [&](const std::string& name, Kind kind, std::string_view control,
                         std::string_view caption) {
        const bool checkable = kind == Kind::Radio || kind == Kind::Check;
        const bool focusable = kind != Kind::Group && kind != Kind::Frame;
        for (bool enabled : {true, false}) {
            for (bool checked : {false, true}) {
                if (checked && !checkable) continue;
                for (bool focus : {false, true}) {
                    if (focus && (!focusable || !enabled)) continue;
                    cases.push_back({name + (enabled ? "" : "_disabled") +
                                         (checked ? "_checked" : "") + (focus ? "_focus" : ""),
                                     kind, control, caption, enabled, checked, focus});
                }
            }
        }
    };
    all("push_validate", Kind::Push, "Command1", Def("Command1").caption);
    all("push_plus", Kind::Push, "Command5", "+");
    all("push_minus", Kind::Push, "Command6", "-");
    all("push_attack", Kind::Push, "Command13", "Attaque");
    for (const rules::race::RaceProfile& p : rules::race::kRaceProfiles) {
        const std::string race = RaceName(p.race);
        all("radio_" + race, Kind::Radio, "Option1", p.caption);
    }
    all("check_captionless", Kind::Check, "Check1", "");
    all("check_caption", Kind::Check, "Label37", "Point de Magie");
    all("group_race", Kind::Group, "Frame1", "RACE");
    all("group_description", Kind::Group, "Frame3", "DESCRIPTIF");
    all("frame_race", Kind::Frame, "Frame1", "RACE");
    all("frame_attack", Kind::Frame, "Frame6", "Attaque");
    return cases;
}

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class KeptStyleTest : public KeptTextTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    QWidget* Make(const ButtonCase& c) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case Kind::Push: w = new QPushButton(ui::ToQString(c.caption), host_.get()); break;
            case Kind::Radio: w = new QRadioButton(ui::ToQString(c.caption), host_.get()); break;
            case Kind::Check: w = new QCheckBox(ui::ToQString(c.caption), host_.get()); break;
            case Kind::Group: w = new QGroupBox(ui::ToQString(c.caption), host_.get()); break;
            case Kind::Frame: {
                auto* frame = new ui::FrameView(host_.get());
                frame->setTitle(ui::ToQString(c.caption));
                w = frame;
                break;
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setCheckable(c.kind != Kind::Push);
            button->setAutoExclusive(false);
            button->setChecked(c.checked);
        }
        w->setFont(ui::ControlFont(forms::form2::kWindow, Def(c.control)));
        w->setPalette(fusion_->standardPalette());
        w->setEnabled(c.enabled);
        w->setGeometry(ui::ToPixels(Def(c.control).rect));
        w->show();
        return w;
    }

    // The picture with the focus on the widget, as the keyboard gives it: Fusion draws only a
    // focus that came from the keyboard. Or with the focus on none.
    QImage Shot(QWidget& w, bool focus) {
        if (focus) {
            w.setFocus(Qt::ShortcutFocusReason);
            EXPECT_TRUE(w.hasFocus());
        } else if (QWidget* f = QApplication::focusWidget()) {
            f->clearFocus();
        }
        return Grab(w);
    }
};

// A button, option, check box or frame drawn with the program's style is drawn as plain Fusion
// draws it, caption and focus included, at its first paint and again from the kept layout.
TEST_P(KeptStyleTest, DrawsAsFusion) {
    const ButtonCase& c = GetParam();
    QWidget* kept = Make(c);
    QWidget* qt = Make(c);
    qt->setStyle(fusion_.get());
    ASSERT_NE(dynamic_cast<ui::TextKeepingStyle*>(kept->style()), nullptr);
    for (const char* pass : {"", "_again"}) {
        const QImage keptShot = Shot(*kept, c.focus);
        const QImage qtShot = Shot(*qt, c.focus);
        EXPECT_TRUE(SamePixels(keptShot, qtShot, c.name + pass));
    }
    // Otherwise the focus cases would compare nothing more than the others.
    if (c.focus) {
        EXPECT_NE(Shot(*qt, true), Shot(*qt, false)) << "Fusion drew no focus";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, KeptStyleTest, ::testing::ValuesIn(ButtonCases()),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace ui_test
