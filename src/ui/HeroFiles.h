// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "hero/HeroSession.h"
#include "ui/AllHeroesWindow.h"
#include "ui/FileHold.h"
#include "ui/HeroPage.h"
#include "ui/PlayerQuestions.h"
#include "ui/RecentHeroes.h"
#include "ui/SheetScreen.h"

namespace ui {

// The hero's files: the one the hero on the sheet was opened from or saved to, the recent
// heroes it is kept among after every change, the codes it is loaded from, and the kept heroes
// that "Tous les héros" opens, exports, prints as a party and moves to the trash. Whatever
// goes wrong with a file is told with its reason and changes nothing.
class HeroFiles final : public KeptHeroActions {
public:
    // The recent heroes live in `heroFolder`; what the kept heroes print goes to `page`.
    HeroFiles(QString heroFolder, hero::HeroSession& session, SheetScreen& screen, HeroPage& page);

    RecentHeroes& Recent() { return recent_; }
    // The file the hero was last saved to or opened from; empty for a hero that has none.
    const QString& Path() const { return path_; }
    // What the status bar says of where the hero is kept: "enregistré", "modifié", "non
    // enregistré", or "fiche vierge".
    QString KeptWord() const;

    // Keeps a copy of the hero in progress among the recent heroes, after every change: not a
    // fresh sheet, nor a race picked alone, but the player's name and notes without an action.
    // The copy is put into words behind the windows, or is `text` when the caller has it.
    void Keep(const std::string* text = nullptr);
    // The program ends: every copy is written, and a last one that failed is told.
    void Ended();
    // The hero on the sheet is about to go (`leaving`): true when nothing of it is lost, its
    // latest state being saved or kept, or when the player, asked, saves it elsewhere or lets
    // it go; false when it stays.
    bool MayLetGo(HeroLeaving leaving);
    // "Enregistrer", or "Enregistrer sous…" when `askPath`.
    void Save(bool askPath);
    // "Ouvrir…": asks for a hero file and opens it.
    void AskToOpen();
    // Opens the hero file at `path` on the sheet, or shows why not and changes nothing. A
    // recent hero goes on in its own file.
    bool Open(const QString& path, bool fromRecent);
    // "Charger un code…": asks for a code, checked as it is typed, and loads it.
    void AskForCode();
    // Loads the hero of that code on the sheet, or shows why not and changes nothing.
    bool LoadCode(const QString& code);
    // A new hero took the sheet: the one replaced stays among the recent heroes, in its own
    // file, and the new one gets its own at its first change.
    void StartNext();
    // "Nouveau héros" is about to replace the hero: its kept file and its own file are kept in
    // mind, for BroughtBack.
    void RememberReplaced();
    // Undo brought back the hero that "Nouveau héros" replaced: it goes on in its kept file,
    // bound to its own file again.
    void BroughtBack();
    // The recent heroes for the menu; a copy of a newer one that went to the trash is told.
    std::vector<RecentHero> RecentList();

    // KeptHeroActions
    std::vector<RecentHero> KeptHeroes() override;
    void OpenKept(const QString& path) override { Open(path, true); }
    void ExportKept(const QString& path) override { page_.ExportKept(path); }
    void PrintPartyKept(const QStringList& paths) override { page_.PrintParty(paths); }
    QStringList TrashKept(const QStringList& paths) override;
    void RestoreKept() override;
    bool CanRestoreKept() override { return !trashedLast_.empty(); }

private:
    // The hero of that code is on the sheet: it is shown and kept.
    void CodeLoaded(const QString& code);
    // The hero on the sheet took the place of another, from a code or a file that is not one
    // of the recent heroes: it gets a file of its own among them at its first change.
    void Replaced();
    // What the player is told of a hero that took the sheet from a file or a code.
    std::string SaidOfLoadedHero() const;
    void ShowProblem(const QString& title, const QString& text);
    // Tells the player, once, that the hero in progress cannot be kept, and why.
    void TellKeepProblem(const QString& reason);
    // The hero's own file becomes `path` (empty: none), held for this program; false, and the
    // hero has no file, a copy, when another program holds it.
    bool BindTo(const QString& path);
    // Tells what went to the trash; what the player sent there can be put back.
    void TellTrashed(bool byThePlayer);

    hero::HeroSession& session_;
    SheetScreen& screen_;
    HeroPage& page_;
    // Before recent_: the writer's thread, stopped with it, calls through it.
    std::unique_ptr<QObject> keepWatch_ = std::make_unique<QObject>();
    RecentHeroes recent_;
    FileHold hold_;  // on path_, while it is the hero's
    QString path_;
    bool keepFailed_ = false;
    // The kept file and the own file of the hero that "Nouveau héros" replaced.
    QString replacedKept_;
    QString replacedPath_;
    // What the player last sent to the trash, for "Rétablir".
    std::vector<Trashed> trashedLast_;
};

}  // namespace ui
