// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QPushButton>

#include "ui/PlayerQuestions.h"

namespace ui {

// Behind the game master's own entry, which a player does not meet by chance: the question
// says what the step is for before anything is confirmed.
bool PlayerQuestions::TrollToConfirm(QWidget* parent) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Valider le Troll"),
        QStringLiteral("Réservé au maître du jeu. Le Troll n'est pas un héros pour une "
                       "première mission\u00a0: la fiche le refuse au joueur. Pour un joueur "
                       "qui a déjà joué avec un Troll, validez-le ici, puis donnez-lui le code "
                       "ou le fichier de ce héros\u00a0: il y retrouve son Troll validé et "
                       "reprend sa partie en le chargeant."),
        QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* confirm =
        box.addButton(QStringLiteral("Valider le Troll"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(confirm);
    box.exec();
    if (parent) parent->activateWindow();
    return box.clickedButton() == confirm;
}

}  // namespace ui
