// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's side of "En jeu": the window opened over the sheet, and what it asks back.
#include "ui/FrontEnd.h"

namespace ui {

void FrontEnd::ShowPlay() {
    FormWindow* sheet = SheetWindow();
    if (!sheet) return;
    // A child of the sheet's window, so that it stays above it and goes with it.
    if (!play_) play_ = new PlayWindow(sheet, session_, *this);
    play_->Refresh();
    play_->show();
    play_->raise();
    play_->activateWindow();
}

void FrontEnd::PlayChanged() {
    KeepHero();
    BarsFollow();
}

void FrontEnd::PlayUndo(bool redo) {
    const SheetCommand command = redo ? SheetCommand::Redo : SheetCommand::Undo;
    if (!CanRun(command)) {
        if (play_) {
            play_->Tell(redo ? QStringLiteral("Rien à rétablir") : QStringLiteral("Rien à annuler"));
        }
        return;
    }
    tellInPlay_ = true;
    Run(command);
    tellInPlay_ = false;
}

std::optional<hero::AttackRoll> FrontEnd::PlayRoll() {
    const auto dice = session_.Summary().attack;
    if (!dice) return std::nullopt;
    hero::AttackRoll roll = roller_.Roll(*dice);
    rolls_.Add(roll, hero::RollLog::Clock::now());
    return roll;
}

}  // namespace ui
