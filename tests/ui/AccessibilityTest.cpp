// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>

#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "rules/ControlHelp.h"
#include "rules/magic/MagicGrid.h"
#include "session/RandomClicker.h"
#include "ui/QtTextsInFrench.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;
namespace {

using AccessibilityTest = WindowsTest;

QString Spoken(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return face ? face->text(what) : QStringLiteral("<no interface>");
}

QString Name(QWidget* w) { return Spoken(w, QAccessible::Name); }

QAccessible::Role RoleOf(model::ControlKind kind) {
    switch (kind) {
        case model::ControlKind::CheckBox: return QAccessible::CheckBox;
        case model::ControlKind::OptionButton: return QAccessible::RadioButton;
        default: return QAccessible::Button;
    }
}

// What a screen reader says follows the sheet: the plus of Force, its value, a box of the
// white row and the balance by their French names, said again with the new figures after a
// click.
TEST_F(AccessibilityTest, ControlsAreNamedInFrenchAndFollowTheRecords) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(Name(Widget(controls::ControlsOf(Attribute::Force).plus)),
              QStringLiteral("Augmenter Force"));
    EXPECT_EQ(Name(Widget(controls::ControlsOf(Attribute::Force).minus)),
              QStringLiteral("Diminuer Force"));
    EXPECT_EQ(Name(Widget(controls::ControlsOf(Attribute::Force).value)),
              QStringLiteral("Force : 3"));
    EXPECT_EQ(Name(Widget(Box(MagicColour::Blanc, 3))), QStringLiteral("Blanc, niveau 3"));
    EXPECT_EQ(Name(Widget(controls::kBalance)), QStringLiteral("Demi-points restants : 76"));
    // What the value stands at, then what its tooltip and the status bar show.
    EXPECT_EQ(Spoken(Widget(controls::ControlsOf(Attribute::Force).plus), QAccessible::Description),
              QStringLiteral("Force : 3, 76 demi-points restants\n") +
                  Widget(controls::ControlsOf(Attribute::Force).plus)->toolTip());
    EXPECT_EQ(Name(Widget(controls::RaceOption(Race::Homme))), QStringLiteral("Homme/Femme"))
        << "the caption speaks";
    EXPECT_EQ(Spoken(Widget(controls::RaceOption(Race::Homme)), QAccessible::Description),
              QStringLiteral("CAPACITE : Charisme, VICE : Avarice, 80 demi-points de départ"));

    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(Name(Widget(controls::ControlsOf(Attribute::Force).value)),
              QStringLiteral("Force : 4"));
    EXPECT_EQ(Name(Widget(controls::kBalance)), QStringLiteral("Demi-points restants : 74"));
    MouseClick(Box(MagicColour::Blanc, 1));
    EXPECT_EQ(Name(Widget(controls::kMagicPoints)), QStringLiteral("Points de magie restants : 4"));
}

// Every control that Tab can reach has a name to be said and the role of what it is.
TEST_F(AccessibilityTest, EveryControlThatTakesInputHasANameAndARole) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    MouseClick(controls::kAttack);
    const model::FormModel& m = Sheet();
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        QWidget* w = Form2()->ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)});
        if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const std::string name(m.Controls()[i].Name());
        EXPECT_FALSE(Name(w).trimmed().isEmpty()) << name;
        EXPECT_NE(Name(w), QStringLiteral("+")) << name;
        EXPECT_NE(Name(w), QStringLiteral("-")) << name;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->role(), RoleOf(m.Controls()[i].Kind())) << name;
    }
}

// After every click of a long random session, each widget carries exactly the help that the
// records give it now, though only a text that differs from the one shown is handed on.
TEST_F(AccessibilityTest, HelpStaysInStepWithTheRecordsThroughARandomSession) {
    OpenSheet();
    // The Troll aside: its refusal's message box would wait for an answer.
    session::RandomClicker player(
        7, {.leaveOut = {std::string(controls::NameOf(controls::RaceOption(Race::Troll)))}});
    const model::FormModel& m = Sheet();
    for (int click = 0; click < 400; ++click) {
        const std::optional<model::ControlId> next = player.Next(m);
        ASSERT_TRUE(next);
        auto* pressed = qobject_cast<QAbstractButton*>(Form2()->ControlWidget(*next));
        ASSERT_NE(pressed, nullptr) << m[*next].Name();
        pressed->click();
        for (std::size_t i = 0; i < m.Controls().size(); ++i) {
            const model::ControlId id{static_cast<std::uint16_t>(i)};
            const rules::ControlHelp help = rules::HelpFor(m, id);
            QWidget* w = Form2()->ControlWidget(id);
            const std::string where = std::string(m.Controls()[i].Name()) + " after " +
                                      pressed->objectName().toStdString() + " #" +
                                      std::to_string(click);
            // A label or a frame says its caption; a hidden control takes its name once shown;
            // the control that has the focus tells what the click did instead of its help.
            std::string name = help.name;
            const model::ControlKind kind = m.Controls()[i].Kind();
            if (name.empty() &&
                (kind == model::ControlKind::Label || kind == model::ControlKind::Frame)) {
                name = m.Caption(id);
            }
            if (w->isVisible()) {
                ASSERT_EQ(w->accessibleName().toStdString(), name) << where;
            }
            if (!w->hasFocus()) {
                ASSERT_EQ(Spoken(w, QAccessible::Description).toStdString(), help.description)
                    << where;
            }
            ASSERT_EQ(w->toolTip().toStdString(), help.toolTip) << where;
        }
    }
}

// A screen reader meets the races as option buttons, the selected one checked, and its press
// selects a race through the click, as the mouse does.
TEST_F(AccessibilityTest, RacesAreOptionButtonsThatAScreenReaderCanPress) {
    OpenSheet();
    QAccessibleInterface* elfe =
        QAccessible::queryAccessibleInterface(Widget(controls::RaceOption(Race::Elfe)));
    ASSERT_NE(elfe, nullptr);
    EXPECT_EQ(elfe->role(), QAccessible::RadioButton);
    EXPECT_EQ(elfe->text(QAccessible::Name), QStringLiteral("Elfe"));
    EXPECT_FALSE(elfe->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Widget(controls::RaceOption(Race::Homme)))
                    ->state()
                    .checked);
    ASSERT_NE(elfe->actionInterface(), nullptr);
    elfe->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Sheet().Selected(controls::RaceOption(Race::Elfe)));
    EXPECT_TRUE(elfe->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Widget(controls::RaceOption(Race::Homme)))
                     ->state()
                     .checked);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// The buttons say why they are off, under the mouse and to a screen reader alike: the
// panel's "Valider" of an Homme at 1D4+0, and the dear plus buttons once 1 demi-point is left.
TEST_F(AccessibilityTest, ButtonsThatAreOffSayWhy) {
    OpenSheet();
    MouseClick(controls::kConfirmRace);
    MouseClick(controls::kAttack);
    QWidget* valider = Widget(controls::kConfirmAttack);
    ASSERT_FALSE(valider->isEnabled());
    EXPECT_EQ(valider->toolTip(),
              QStringLiteral("Coût trop bas : 5 demi-points pour un minimum de 11"));
    EXPECT_EQ(Spoken(valider, QAccessible::Description), valider->toolTip());
    for (int i = 0; i < 3; ++i) MouseClick(controls::kFacesUp);  // 1D10, 11
    EXPECT_EQ(valider->toolTip(), QStringLiteral("Acheter 1D10+0 pour 11 demi-points"));
    MouseClick(controls::kCancelAttack);

    // 80 down to 1: Chance, Initiative, Endurance and Point De Vie to their maxima, then Force.
    for (const auto& [plus, times] : {std::pair{controls::ControlsOf(Attribute::Chance).plus, 21},
                                      {controls::ControlsOf(Attribute::Initiative).plus, 23},
                                      {controls::ControlsOf(Attribute::Endurance).plus, 7},
                                      {controls::ControlsOf(Attribute::PointDeVie).plus, 6},
                                      {controls::ControlsOf(Attribute::Force).plus, 2}}) {
        for (int i = 0; i < times; ++i) MouseClick(plus);
    }
    ASSERT_EQ(Sheet().Caption(controls::kBalance), "1");
    EXPECT_EQ(Widget(controls::ControlsOf(Attribute::Force).plus)->toolTip(),
              QStringLiteral("+1 Force pour 2 demi-points\nIl vous reste 1 demi-point"));
    EXPECT_EQ(Widget(controls::ControlsOf(Attribute::PointDeVie).plus)->toolTip(),
              QStringLiteral("+1 Point De Vie pour 4 demi-points\nMaximum de la race atteint : 7"));
    EXPECT_EQ(Widget(controls::ControlsOf(Attribute::PointDeVie).minus)->toolTip(),
              QStringLiteral("-1 Point De Vie, 4 demi-points rendus\nMinimum de la race : 1"));
    EXPECT_EQ(
        Spoken(Widget(controls::ControlsOf(Attribute::PointDeVie).plus), QAccessible::Description),
        QStringLiteral("Point De Vie : 7, 1 demi-point restant\n+1 Point De Vie pour 4 "
                       "demi-points\nMaximum de la race atteint : 7"));
}

// Qt's own texts come in French from Debian's translations of Qt: a dialog's "Cancel" and
// the context menu of a text field.
TEST(QtTexts, AreInFrench) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) entries << action->text();
    EXPECT_TRUE(entries.join('|').contains(QStringLiteral("|Tout sélectionner")))
        << entries.join('|').toStdString();
}

// `before`, an ordinary space and `sign`: what Qt's translators write.
QString PlainSpaceBefore(char sign, const char* before) {
    return QString::fromUtf8(before) + QLatin1Char(' ') + QLatin1Char(sign);
}

// Qt's French is mended where it breaks the program's: a no-break space before the two-part
// signs, quotation marks « », and the program's own words for the sentences that lack their
// full stop.
TEST(QtTexts, KeepFrenchPunctuation) {
    struct Case {
        const char* context;
        const char* source;
        QString french;
    };
    for (const Case& c : {
             Case{"QFileDialog", "%1 already exists.\nDo you want to replace it?",
                  QStringLiteral("Le fichier «\u00a0%1\u00a0» existe déjà.\nVoulez-vous le "
                                 "remplacer\u202f?")},
             Case{"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?",
                  QStringLiteral("Le fichier «\u00a0%1\u00a0» existe déjà.\nVoulez-vous le "
                                 "remplacer\u202f?")},
             Case{"QFileDialog", "File &name:", QStringLiteral("&Nom de fichier\u00a0:")},
             Case{"QFileDialog", "Look in:", QStringLiteral("Voir dans\u00a0:")},
             Case{"QPageSetupWidget", "Page size:", QStringLiteral("Dimensions\u00a0:")},
         }) {
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), c.french) << c.source;
    }
    EXPECT_TRUE(QCoreApplication::translate(
                    "QPrintDialog",
                    "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease "
                    "turn one of those options off.")
                    .contains(QStringLiteral("«\u00a0Pages par feuille\u00a0»")));
    for (const auto& [text, french] : {
             std::pair{PlainSpaceBefore(':', "Voir dans"), QStringLiteral("Voir dans\u00a0:")},
             {PlainSpaceBefore('!', "Vraiment\u00a0? Oui"),
              QStringLiteral("Vraiment\u202f? Oui\u202f!")},
             {QStringLiteral("Déjà\u00a0: rien"), QStringLiteral("Déjà\u00a0: rien")},
             {QStringLiteral("à 10:30, http://exemple"), QStringLiteral("à 10:30, http://exemple")},
             {QStringLiteral("les \"deux\" mots"), QStringLiteral("les «\u00a0deux\u00a0» mots")},
             {QStringLiteral("un \"mot\nsur \"deux\" lignes"),
              QStringLiteral("un \"mot\nsur «\u00a0deux\u00a0» lignes")},
         }) {
        EXPECT_EQ(ui::WithFrenchSpacing(text), french) << text.toStdString();
    }
}

}  // namespace
}  // namespace ui_test
