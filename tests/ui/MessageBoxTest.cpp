// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QTest>

#include "MessageAnswerer.h"
#include "WindowsFixture.h"

namespace ui_test {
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
    MouseClick("Option4");
    ASSERT_TRUE(Sheet().Selected(Id("Option4")));
    bool looked = false;
    MessageAnswerer user([&](QMessageBox& box) {
        looked = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Troll"));
        Button("Option1")->setChecked(true);  // as if Qt had moved the selection
        Button("Option1")->click();
        Button("Command15")->click();
        EXPECT_FALSE(Sheet().Selected(Id("Option1")));
        EXPECT_FALSE(Button("Option1")->isChecked());
        EXPECT_TRUE(Button("Option4")->isChecked());
        EXPECT_FALSE(front_->Program().Ended());
    });
    MouseClick("Command1");
    EXPECT_TRUE(looked);
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_TRUE(Sheet().Selected(Id("Option4")));
    EXPECT_FALSE(Widget("Frame2")->isVisible());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    MouseClick("Option1");
    EXPECT_TRUE(Sheet().Selected(Id("Option1")));
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

}  // namespace
}  // namespace ui_test
