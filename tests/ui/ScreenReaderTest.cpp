// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using rules::magic::Box;
using rules::magic::MagicColour;
namespace {

// The events that make a screen reader speak need the platform's accessibility bridge, which
// the off-screen platform lacks; tests/e2e reads them over AT-SPI. Here, what they would carry.
using ScreenReaderTest = WindowsTest;

QAccessibleInterface* Face(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Every object of the tree, from the window down, by name.
// The menu bar's closed menus are in the tree as Qt makes it, and read when they open.
void Walk(QAccessibleInterface* at, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(at);
    if (at->role() == QAccessible::MenuBar) return;
    for (int i = 0; i < at->childCount(); ++i) {
        if (QAccessibleInterface* child = at->child(i)) Walk(child, visit);
    }
}

// The windows are a dialog and a frame; the sheet is named for what it is, its title stays.
TEST_F(ScreenReaderTest, TheWindowsAreADialogAndAFrame) {
    EXPECT_EQ(Face(Form1())->role(), QAccessible::Dialog);
    EXPECT_EQ(Face(Form1())->text(QAccessible::Name), QStringLiteral("VELDRANOX"));
    OpenSheet();
    EXPECT_EQ(Face(Form2())->role(), QAccessible::Window);
    EXPECT_EQ(Face(Form2())->text(QAccessible::Name), QStringLiteral("Fiche de héros"));
    EXPECT_EQ(Form2()->windowTitle(), QStringLiteral("Form2"));
}

// Nothing hidden is in the tree, nor the pieces of the dice, which are read as one text; every
// object in it is shown; the frames are groups named by their captions.
TEST_F(ScreenReaderTest, TheTreeHoldsWhatIsShownOnly) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    MouseClick(controls::kAttack);
    MouseClick(controls::kFacesUp);
    std::vector<std::string> names;
    Walk(Face(Form2()), [&](QAccessibleInterface* face) {
        names.push_back(face->object()->objectName().toStdString());
        EXPECT_FALSE(face->state().invisible) << names.back();
    });
    for (model::ControlId hidden :
         {controls::kEnableRaceFrame, controls::kBalanceToTen, controls::kShowBonusCopies,
          controls::kShowSheetFrame, controls::kShowLimits,
          controls::ControlsOf(Attribute::PointDeVie).minimum, controls::kHeldAttackCost,
          controls::kUnreadLabels[0], Box(MagicColour::Blanc, 2), controls::kDiceLetter,
          controls::kFaces, controls::kLetterCopy, controls::kFacesCopy, controls::kSignCopy,
          controls::kBonusCopy}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), controls::NameOf(hidden)), 0)
            << controls::NameOf(hidden);
    }
    for (model::ControlId shown :
         {controls::kSheetFrame, controls::kAttackPanel, controls::kConfirmAttack, controls::kCount,
          controls::kSentenceStart, Box(MagicColour::Blanc, 1)}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), controls::NameOf(shown)), 1)
            << controls::NameOf(shown);
    }
    EXPECT_EQ(Face(Widget(controls::kCount))->text(QAccessible::Name),
              QStringLiteral("Attaque : 1D6+0"));
    QAccessibleInterface* fiche = Face(Widget(controls::kSheetFrame));
    EXPECT_EQ(fiche->role(), QAccessible::Grouping);
    EXPECT_EQ(fiche->text(QAccessible::Name), QStringLiteral("FICHE"));
    EXPECT_TRUE(fiche->state().focusable);
}

// A press is announced on the control that has the focus: it keeps the focus, and its
// description becomes what the player now has.
TEST_F(ScreenReaderTest, APressIsDescribedOnTheFocusedControl) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Widget(controls::ControlsOf(Attribute::Force).plus)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(controls::ControlsOf(Attribute::Force).plus), Qt::Key_Space);
    QAccessibleInterface* plus = Face(Widget(controls::ControlsOf(Attribute::Force).plus));
    EXPECT_TRUE(plus->state().focused);
    EXPECT_EQ(plus->text(QAccessible::Description),
              QStringLiteral("Force : 4, 74 demi-points restants"));
}

// The race's confirmation moves the focus to FICHE, which a screen reader then meets as a
// focused group with its caption and the demi-points left.
TEST_F(ScreenReaderTest, TheConfirmationMovesTheFocusToFiche) {
    OpenSheet();
    Form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    Widget(controls::kConfirmRace)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(controls::kConfirmRace), Qt::Key_Space);
    QAccessibleInterface* fiche = Face(Widget(controls::kSheetFrame));
    EXPECT_TRUE(fiche->state().focused);
    EXPECT_EQ(fiche->text(QAccessible::Name), QStringLiteral("FICHE"));
    EXPECT_EQ(fiche->text(QAccessible::Description),
              QStringLiteral("Homme/Femme validée : 80 demi-points à dépenser"));
    // Once the focus has left it, FICHE says the demi-points left again.
    Widget(controls::ControlsOf(Attribute::PointDeVie).plus)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fiche->text(QAccessible::Description), QStringLiteral("80 demi-points restants"));
}

}  // namespace
}  // namespace ui_test
