// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "hero/HeroSession.h"
#include "ui/AllHeroesWindow.h"
#include "ui/HeroPage.h"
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

    // Keeps a copy of the hero in progress among the recent heroes, after every change: put
    // into words behind the windows, or as `text` when the caller has its text already.
    void Keep(const std::string* text = nullptr);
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

    // KeptHeroActions
    std::vector<RecentHero> KeptHeroes() override { return recent_.All(); }
    void OpenKept(const QString& path) override { Open(path, true); }
    void ExportKept(const QString& path) override { page_.ExportKept(path); }
    void PrintPartyKept(const QStringList& paths) override { page_.PrintParty(paths); }
    QStringList TrashKept(const QStringList& paths) override;

private:
    // The hero of that code is on the sheet: it is shown and kept.
    void CodeLoaded(const QString& code);
    // The hero on the sheet took the place of another, from a code or a file that is not one
    // of the recent heroes: it gets a file of its own among them at its first change.
    void Replaced();
    // What the player is told of a hero that took the sheet from a file or a code.
    std::string SaidOfLoadedHero() const;
    void ShowProblem(const QString& title, const QString& text);

    hero::HeroSession& session_;
    SheetScreen& screen_;
    HeroPage& page_;
    RecentHeroes recent_;
    QString path_;
    bool keepFailed_ = false;
};

}  // namespace ui
