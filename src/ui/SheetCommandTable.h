// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hero/AttackRoll.h"
#include "hero/HeroSession.h"
#include "rules/shell/Program.h"
#include "ui/HeroFiles.h"
#include "ui/HeroPage.h"
#include "ui/SheetMenu.h"
#include "ui/SheetScreen.h"

namespace ui {

// What each entry of the sheet's menus does, and when it can: one row a command, which the
// menu bar, the context menu and the shortcuts all reach. A command that works on the hero's
// files goes to HeroFiles, one that puts it on paper to HeroPage; the rest is done here.
class SheetCommandTable final : public SheetCommands {
public:
    SheetCommandTable(rules::shell::Program& program, hero::HeroSession& session, HeroFiles& files,
                      HeroPage& page, SheetScreen& screen)
        : program_(program), session_(session), files_(files), page_(page), screen_(screen) {}

    // Nothing can run once the program has ended or while no sheet is shown.
    bool CanRun(SheetCommand command) override;
    QString WhyNot(SheetCommand command) override;
    void Run(SheetCommand command) override;
    std::vector<RecentHero> RecentList() override { return files_.RecentList(); }
    void OpenRecent(const QString& path) override { files_.Open(path, true); }

    // Whether the table has a row for `command`: every entry of the menus needs one.
    static bool Carries(SheetCommand command);

    // Throws the hero's attack as "Lancer l'attaque" does, among the session's rolls, for "En
    // jeu" to write in the journal; none when the hero has none.
    std::optional<hero::AttackRoll> RollForPlay();

private:
    struct Row;
    struct StepWay;
    static std::span<const Row> Rows();
    static const Row* RowOf(SheetCommand command);

    // Undo or redo: one step back or again through the hero's history.
    void TakeStep(const StepWay& way);
    // The hero changed: the windows show it and tell `said`, the menu's entries follow, and
    // the hero in progress is kept.
    void HeroChanged(const std::string& said);
    void NewHero();
    // Undo of "Nouveau héros": the hero replaced comes back.
    void BringBack();
    void GiveName();
    void GiveNotes();
    void CopyCode();
    void RollAttack();
    // The game master confirms the Troll that the sheet refuses to a player.
    void ConfirmTroll();

    rules::shell::Program& program_;
    hero::HeroSession& session_;
    HeroFiles& files_;
    HeroPage& page_;
    SheetScreen& screen_;
    // The rolls of the session: nothing of the hero, never kept.
    hero::DiceRoller roller_;
    hero::RollLog rolls_;
};

}  // namespace ui
