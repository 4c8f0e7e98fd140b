// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <memory>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "hero/HeroCode.h"
#include "ui/CodeDialog.h"
#include "ui/Text.h"

namespace ui_test {
namespace {

QString Refusal(const QString& typed) {
    return ui::ToQString(hero::DecodeCode(typed.toStdString()).error);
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
        SlipCase{"OneWrong", "1B8D-1BG6-WX8",
                 "code mal recopié : le dernier caractère, qui contrôle les autres, ne leur "
                 "correspond pas"}),
    [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace ui_test
