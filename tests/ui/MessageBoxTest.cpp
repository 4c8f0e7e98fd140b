// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QTest>

#include "MessageAnswerer.h"
#include "WindowsFixture.h"
#include "forms/SheetControls.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Race;
namespace {

using MessageBoxTest = WindowsTest;

// The box is modal, with the title and text it is given, one OK button and no icon; the
// caller waits until the user has closed it.
TEST_F(MessageBoxTest, ModalBoxWithOneOkAndNoIcon) {
    OpenSheet();
    bool seen = false;
    MessageAnswerer user([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Titre"));
        EXPECT_EQ(box.text(), QStringLiteral("Un texte <b>tel quel</b>, accentué."));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_NE(box.button(QMessageBox::Ok), nullptr);
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    });
    front_->ShowMessage("Titre", "Un texte <b>tel quel</b>, accentué.");
    EXPECT_TRUE(seen);
    EXPECT_EQ(user.Answered(), 1);
}

// While the refusal of the Troll is open the windows take no action: neither a race option,
// whose tick by Qt is undone, nor "QUITTER"; once the box is closed, the race can be changed.
TEST_F(MessageBoxTest, TrollRefusalWaitsAndTheWindowsTakeNoAction) {
    OpenSheet();
    MouseClick(controls::RaceOption(Race::Troll));
    ASSERT_TRUE(Sheet().Selected(controls::RaceOption(Race::Troll)));
    bool looked = false;
    MessageAnswerer user([&](QMessageBox& box) {
        looked = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Troll"));
        Button(controls::RaceOption(Race::Magicien))
            ->setChecked(true);  // as if Qt had moved the selection
        Button(controls::RaceOption(Race::Magicien))->click();
        Button(controls::kQuit)->click();
        EXPECT_FALSE(Sheet().Selected(controls::RaceOption(Race::Magicien)));
        EXPECT_FALSE(Button(controls::RaceOption(Race::Magicien))->isChecked());
        EXPECT_TRUE(Button(controls::RaceOption(Race::Troll))->isChecked());
        EXPECT_FALSE(front_->Program().Ended());
    });
    MouseClick(controls::kConfirmRace);
    EXPECT_TRUE(looked);
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_TRUE(Sheet().Selected(controls::RaceOption(Race::Troll)));
    EXPECT_FALSE(Widget(controls::kSheetFrame)->isVisible());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    MouseClick(controls::RaceOption(Race::Magicien));
    EXPECT_TRUE(Sheet().Selected(controls::RaceOption(Race::Magicien)));
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

}  // namespace
}  // namespace ui_test
