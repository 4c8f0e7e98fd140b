// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "hero/HeroExport.h"
#include "ui/CodeDialog.h"

class QWidget;

namespace ui {

// What the front end asks the player in a dialog: which file to write or to read, which code
// to load. It asks through this, so that a test can answer in place of the player.
// Where the player exports the hero, and in which format.
struct ExportTarget {
    hero::ExportFormat format = hero::ExportFormat::Text;
    QString path;
};

// What would take the hero off the sheet: the program ending, or another hero.
enum class HeroLeaving { Quit, Replace };
// What the player does with a hero that would be lost: saves it in a file first, lets it go, or
// stays with it.
enum class UnkeptHeroAnswer { SaveAs, LetGo, Stay };

class PlayerQuestions {
public:
    virtual ~PlayerQuestions() = default;
    // The file to save the hero in, or empty when the player gives up. `suggested` is the
    // file's name to offer, without folder.
    virtual QString SavePath(QWidget* parent, const QString& suggested) = 0;
    // The hero file to open, or empty when the player gives up.
    virtual QString OpenPath(QWidget* parent) = 0;
    // The hero's name, or its notes, as the player writes them in a dialog that holds on to a
    // text the hero cannot take and says why (WordsDialog): as the hero keeps them, or nothing
    // when the player gives up.
    virtual std::optional<std::string> NameToGive(QWidget* parent, const QString& current);
    virtual std::optional<std::string> NotesToGive(QWidget* parent, const QString& current);
    // The hero's code to load, as typed, or empty when the player gives up. `check` says why a
    // code is refused, or takes it: the question stays open until it takes one.
    virtual QString CodeToLoad(QWidget* parent, const CodeCheck& check) = 0;
    // Whether the game master confirms the Troll selected on the sheet, which the sheet
    // refuses to a player (GameMasterTroll.cpp says what for).
    virtual bool TrollToConfirm(QWidget* parent);
    // What to do with the hero on the sheet, which is neither saved nor kept among the recent
    // heroes, now that `leaving` would lose it (UnkeptHeroQuestion.cpp).
    virtual UnkeptHeroAnswer UnkeptHeroToLeave(QWidget* parent, HeroLeaving leaving);
    // The format and the file to export the hero to, in Qt's own save dialog, where each
    // format is a filter; nothing when the player gives up. `suggested` is the file's name to
    // offer, without folder and without ending.
    virtual std::optional<ExportTarget> ExportTo(QWidget* parent, const QString& suggested);
};

// Qt's own dialogs rather than the desktop's, so that their texts come in French from Qt's
// translations whatever the desktop. The file dialog opens in the documents folder, lists hero
// files, adds the hero suffix to a name given without it, and, for opening, shows the recent
// heroes' folder beside the others; the code is asked in a small dialog with one field
// (CodeDialog.h).
class QtPlayerQuestions final : public PlayerQuestions {
public:
    explicit QtPlayerQuestions(QString recentFolder) : recentFolder_(std::move(recentFolder)) {}
    QString SavePath(QWidget* parent, const QString& suggested) override;
    QString OpenPath(QWidget* parent) override;
    QString CodeToLoad(QWidget* parent, const CodeCheck& check) override;

private:
    QString recentFolder_;
};

// The folder the dialogs start in: the documents folder when there is one, else the home.
QString StartFolder();

}  // namespace ui
