// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <memory>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "hero/HeroCode.h"
#include "hero/HeroRoad.h"
#include "ui/CodeDialog.h"
#include "ui/Text.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace {

// The check that the sheet makes: the reason, and the one code a slip away that holds a hero.
ui::CodeVerdict Refusal(const QString& typed) {
    hero::ReplaySheet replay;
    std::vector<const hero::SheetAction*> road;
    std::optional<std::string> mended;
    const std::string reason = hero::BuildHeroFromCode(typed.toStdString(), replay, road, &mended);
    return {ui::ToQString(reason), ui::ToQString(mended.value_or(""))};
}

// The example the dialog shows is a code that loads, and the dialog shows it.
TEST(CodeDialog, TheExampleIsARealCode) {
    EXPECT_TRUE(hero::DecodeCode(ui::kExampleCode).hero.has_value())
        << hero::DecodeCode(ui::kExampleCode).error;
    ui::CodeDialog dialog(nullptr, Refusal);
    bool shown = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        shown = shown || label->text().contains(QLatin1String(ui::kExampleCode));
    }
    EXPECT_TRUE(shown);
}

struct SlipCase {
    const char* name;
    const char* typed;
    const char* reason;
};
void PrintTo(const SlipCase& c, std::ostream* out) { *out << c.name; }

class CodeSlips : public ::testing::TestWithParam<SlipCase> {};

// A refused code keeps the dialog open with the reason under the field, the text kept and
// selected so that one symbol can be mended; the mended code closes it.
TEST_P(CodeSlips, KeepTheDialogOpenWithTheReason) {
    ui::CodeDialog dialog(nullptr, Refusal);
    dialog.show();
    dialog.Field().setText(QString::fromUtf8(GetParam().typed));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Reason(),
              QStringLiteral("Code refusé : ") + QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(dialog.Field().text(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(dialog.Field().selectedText(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(dialog.Field().accessibleDescription(), dialog.Reason());
    dialog.Field().setText(QLatin1String(ui::kExampleCode));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Code(), QLatin1String(ui::kExampleCode));
}

INSTANTIATE_TEST_SUITE_P(
    Slips, CodeSlips,
    ::testing::Values(
        SlipCase{"OneShort", "1B8D-1BG6-WX", "code mal recopié : il manque un signe"},
        SlipCase{"OneTooMany", "1B8D-1BGG6-WX9", "code mal recopié : un signe de trop"},
        SlipCase{"CheckSymbolWrong", "1B8D-1BG6-WX8",
                 "code mal recopié : le 11e signe semble faux : « 8 »"},
        SlipCase{"SixthWrong", "1B8D-1CG6-WX9",
                 "code mal recopié : le 6e signe semble faux : « C »"},
        SlipCase{"NeighboursSwapped", "1B8D-1BG6-XW9",
                 "code mal recopié : les 9e et 10e signes semblent inversés : « XW »"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where one code a slip away holds a hero, the dialog offers it: its button puts it in the
// field, with the typed code's reason gone, and the code then loads; where none does, there is
// no button.
TEST(CodeDialog, OffersTheOneCodeASlipAway) {
    ui::CodeDialog dialog(nullptr, Refusal);
    dialog.show();
    dialog.Field().setText(QStringLiteral("1B8D-1CG6-WX9"));
    dialog.accept();
    ASSERT_TRUE(dialog.Mend().isVisible());
    EXPECT_TRUE(dialog.Mend().text().contains(QLatin1String(ui::kExampleCode)))
        << dialog.Mend().text().toStdString();
    QTest::mouseClick(&dialog.Mend(), Qt::LeftButton);
    EXPECT_EQ(dialog.Field().text(), QLatin1String(ui::kExampleCode));
    EXPECT_FALSE(dialog.Mend().isVisible());
    EXPECT_EQ(dialog.Reason(), QString());
    EXPECT_EQ(dialog.Field().accessibleDescription(), QString());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    ui::CodeDialog other(nullptr, Refusal);
    other.show();
    other.Field().setText(QStringLiteral("1B8D-1BG6-WX"));
    other.accept();
    EXPECT_FALSE(other.Mend().isVisible());
}

// A reason of several lines shows whole: the dialog grows to hold it, wrapped at its width.
TEST(CodeDialog, ALongReasonShowsWhole) {
    const QString longReason = QStringLiteral(
        "héros impossible pour cette race : Voleur/Voleuse avec l'attaque 4D20+5, coût trop "
        "élevé : 94 demi-points pour un maximum de 11, pas assez de demi-points : il vous "
        "reste 83 demi-points pour un coût de 94");
    ui::CodeDialog dialog(nullptr, [&](const QString&) { return ui::CodeVerdict{longReason, {}}; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int before = dialog.height();
    dialog.Field().setText(QStringLiteral("1000-0000-0B8"));
    dialog.accept();
    QCoreApplication::processEvents();
    const auto* reason = dialog.findChild<QLabel*>(QStringLiteral("CodeReason"));
    ASSERT_NE(reason, nullptr);
    EXPECT_GT(dialog.height(), before);
    EXPECT_GE(reason->height(), reason->heightForWidth(reason->width()));
    EXPECT_TRUE(dialog.rect().contains(reason->geometry()));
    EXPECT_GT(reason->height(), 3 * reason->fontMetrics().height() - 1);
}

using CodeDialogOnTheSheet = HeroTest;

// On the sheet, a refused code leaves the sheet as it was and the dialog open; the code mended
// there loads its hero, and the status bar says so.
TEST_F(CodeDialogOnTheSheet, AMendedCodeLoadsItsHero) {
    OpenActiveSheet();
    MessageAnswerer user;
    front_->SetQuestions(std::make_unique<ui::QtPlayerQuestions>(HeroFolder()));
    const auto before = Records();
    QString reasonSeen;
    bool sheetKept = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<ui::CodeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Field().setText(QStringLiteral("1B8D-1BG6-WX"));
        dialog->accept();
        reasonSeen = dialog->Reason();
        sheetKept = Records() == before;
        dialog->Field().setText(QLatin1String(ui::kExampleCode));
        dialog->accept();
    });
    Run(ui::SheetCommand::LoadCode);
    EXPECT_TRUE(reasonSeen.contains(QStringLiteral("il manque un signe")))
        << reasonSeen.toStdString();
    EXPECT_TRUE(sheetKept);
    EXPECT_EQ(front_->Session().Summary().raceCaption, "Elfe");
    EXPECT_TRUE(front_->Session().Summary().finished);
    EXPECT_EQ(front_->Status()->Told(),
              QStringLiteral("Héros chargé du code ") + QLatin1String(ui::kExampleCode));
    EXPECT_EQ(user.Answered(), 0);
}

// The status bar says the code loaded as the program writes it, not as it was typed.
TEST_F(CodeDialogOnTheSheet, TheStatusBarWritesTheCodeAsTheProgramDoes) {
    OpenActiveSheet();
    answers_->codes << QStringLiteral("1b8d1bg6wx9");
    Run(ui::SheetCommand::LoadCode);
    EXPECT_EQ(front_->Status()->Told(),
              QStringLiteral("Héros chargé du code ") + QLatin1String(ui::kExampleCode));
}

// A confirmed Troll's code loads on the windows as a confirmed Troll: FICHE shown, the race
// locked, the magic open with its five points.
TEST_F(CodeDialogOnTheSheet, AConfirmedTrollsCodeLoads) {
    OpenActiveSheet();
    MessageAnswerer user;
    answers_->codes << QStringLiteral("1000-0000-0B8");
    Run(ui::SheetCommand::LoadCode);
    EXPECT_EQ(user.Answered(), 0);
    const hero::HeroSummary hero = front_->Session().Summary();
    EXPECT_EQ(hero.raceCaption, "Troll");
    EXPECT_TRUE(hero.raceConfirmed);
    EXPECT_TRUE(Sheet().Visible(controls::kSheetFrame));
    EXPECT_FALSE(Sheet().Enabled(controls::kRaceFrame));
    EXPECT_TRUE(Sheet().Enabled(controls::kMagicFrame));
    EXPECT_EQ(Sheet().Caption(controls::kMagicPoints), "5");
    EXPECT_TRUE(Widget(controls::kSheetFrame)->isVisible());
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Héros chargé du code 1000-0000-0B8"));
}

}  // namespace
}  // namespace ui_test
