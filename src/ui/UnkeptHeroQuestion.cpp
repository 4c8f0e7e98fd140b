// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QPushButton>

#include "ui/PlayerQuestions.h"

namespace ui {

// Asked only when the hero would be lost: a hero saved, or kept among the recent heroes, goes
// without a word, as the program's own keeping promises.
UnkeptHeroAnswer PlayerQuestions::UnkeptHeroToLeave(QWidget* parent, HeroLeaving leaving) {
    const bool quit = leaving == HeroLeaving::Quit;
    QMessageBox box(
        QMessageBox::Warning,
        quit ? QStringLiteral("Quitter") : QStringLiteral("Remplacer le héros"),
        quit ? QStringLiteral("Le héros n'a pas pu être gardé. Quitter quand même\u00a0?")
             : QStringLiteral("Le héros n'a pas pu être gardé. Le remplacer quand "
                              "même\u00a0?"),
        QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QStringLiteral("Ses dernières modifications ne sont ni enregistrées ni gardées parmi "
                       "les héros récents\u00a0: elles seront perdues."));
    QPushButton* save = box.addButton(QStringLiteral("Enregistrer sous…"), QMessageBox::AcceptRole);
    QPushButton* letGo = box.addButton(
        quit ? QStringLiteral("Quitter quand même") : QStringLiteral("Remplacer quand même"),
        QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (parent) parent->activateWindow();
    if (box.clickedButton() == save) return UnkeptHeroAnswer::SaveAs;
    if (box.clickedButton() == letGo) return UnkeptHeroAnswer::LetGo;
    return UnkeptHeroAnswer::Stay;
}

}  // namespace ui
