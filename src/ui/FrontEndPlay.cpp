// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's side of "En jeu": the window opened over the sheet, and what it asks back.
#include "ui/FrontEnd.h"

#include <QScreen>

#include "ui/Text.h"

namespace ui {

void FrontEnd::AskToPlay() {
    if (commands_.CanRun(SheetCommand::Play)) {
        commands_.Run(SheetCommand::Play);
    } else if (session_.Sheet()) {
        Tell(QStringLiteral("Pas de jeu\u00a0: %1").arg(commands_.WhyNot(SheetCommand::Play)));
    }
}

void FrontEnd::ShowPlay() {
    FormWindow* sheet = SheetWindow();
    if (!sheet) return;
    // A child of the sheet's window, so that it stays above it and goes with it.
    if (!play_) {
        play_ = new PlayWindow(sheet, session_, *this);
        if (const QScreen* screen = sheet->screen()) play_->FitInto(screen->availableGeometry());
    }
    play_->Refresh();
    play_->show();
    play_->raise();
    play_->activateWindow();
}

void FrontEnd::PlayChanged() {
    files_.Keep();
    BarsFollow();
}

void FrontEnd::PlayUndo(bool redo) {
    const SheetCommand command = redo ? SheetCommand::Redo : SheetCommand::Undo;
    if (!commands_.CanRun(command)) {
        if (play_) {
            play_->Tell(redo ? QStringLiteral("Rien à rétablir")
                             : QStringLiteral("Rien à annuler"));
        }
        return;
    }
    // A step of the sheet's is taken back and again on the sheet only: nothing done in play
    // changes the build, not even Ctrl+Z pressed once too often.
    if (!(redo ? session_.RedoIsPlay() : session_.UndoIsPlay())) {
        if (play_) {
            const QString step = ToQString(redo ? session_.RedoSaid() : session_.UndoSaid());
            play_->Tell(redo ? QStringLiteral("Rien à rétablir en jeu\u00a0: «\u00a0%1\u00a0» se "
                                              "rétablit sur la fiche")
                                   .arg(step)
                             : QStringLiteral("Rien à annuler en jeu\u00a0: «\u00a0%1\u00a0» "
                                              "s'annule sur la fiche")
                                   .arg(step));
        }
        return;
    }
    tellInPlay_ = true;
    commands_.Run(command);
    tellInPlay_ = false;
}

void FrontEnd::PlaySave() {
    if (!commands_.CanRun(SheetCommand::Save)) return;
    tellInPlay_ = true;
    commands_.Run(SheetCommand::Save);
    tellInPlay_ = false;
}

}  // namespace ui
