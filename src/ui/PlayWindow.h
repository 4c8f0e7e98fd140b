// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hero/AttackRoll.h"
#include "hero/HeroSession.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

namespace ui {

class SheetStatus;
class SpokenNews;

// What the window "En jeu" asks of the one who keeps the hero.
class PlayHost {
public:
    virtual ~PlayHost() = default;
    // Play changed the hero: it is kept as the sheet's steps are, and the sheet's bars follow.
    virtual void PlayChanged() = 0;
    // Takes the last step of the hero's history back (or again), as the sheet's "Annuler" and
    // "Rétablir" do, told in this window.
    virtual void PlayUndo(bool redo) = 0;
    // Saves the hero, its play with it, as the sheet's "Enregistrer" does, told in this window.
    virtual void PlaySave() = 0;
    // Throws the hero's attack as "Lancer l'attaque" does, among the session's rolls; none when
    // the hero has no attack.
    virtual std::optional<hero::AttackRoll> PlayRoll() = 0;
};

// "En jeu": the hero at the game table, in a window of its own beside the sheet, so that no
// slip of the mouse in play can change the build. It shows the hero's name, race and attack
// as the page does, and what play makes of it: the current hit points, the purse, the
// experience, the gear and the journal. Every change goes to the hero's history through the
// session's rules, and the window then shows the session again: it holds nothing of its own.
// The hero must be finished; one that is not (or no longer, after an undo on the sheet) shows
// the reason and greys every control.
class PlayWindow final : public QMainWindow {
public:
    PlayWindow(QWidget* parent, hero::HeroSession& session, PlayHost& host);

    // Shows the hero as the session holds it now.
    void Refresh();
    // Says in the window's status bar what was done, in French; a screen reader hears it once.
    void Tell(const QString& what);
    // Sizes the window to lie whole, with the window manager's frame, within `area`, a
    // screen's available part: as large as it opens on a roomy screen, never under its
    // minimum.
    void FitInto(const QRect& area);
    // The size it opens at where the screen has room for it.
    static constexpr QSize kRoomySize{520, 640};
    // What a window manager's title bar and borders are taken to add around the window.
    static constexpr QSize kFrameAllowance{16, 40};

    QSpinBox& HitPoints() { return *hitPoints_; }
    QPushButton& Lose() { return *lose_; }
    QPushButton& Gain() { return *gain_; }
    QSpinBox& Purse() { return *purse_; }
    QSpinBox& Experience() { return *experience_; }
    QListWidget& Gear() { return *gear_; }
    QLineEdit& GearLine() { return *gearLine_; }
    QPushButton& AddGear() { return *addGear_; }
    QPushButton& EditGear() { return *editGear_; }
    QPushButton& RemoveGear() { return *removeGear_; }
    QPushButton& GearUp() { return *gearUp_; }
    QPushButton& GearDown() { return *gearDown_; }
    QListWidget& Journal() { return *journal_; }
    QLineEdit& JournalLine() { return *journalLine_; }
    QPushButton& Write() { return *write_; }
    QPushButton& Roll() { return *roll_; }
    QLabel& Hero() { return *hero_; }
    QLabel& Why() { return *why_; }
    SheetStatus& Status() { return *status_; }
    SpokenNews& News() { return *news_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After a change asked of the session: refused, the reason is told and the window shows
    // the session as it was; taken, the hero is kept and `said` is told.
    void Done(const std::string& reason, const std::function<QString()>& said);
    int SelectedGear() const;
    void MoveGear(int by);
    void RollAttack();

    hero::HeroSession& session_;
    PlayHost& host_;
    QLabel* hero_;
    QLabel* why_;
    QSpinBox* hitPoints_;
    QLabel* ofHitPoints_;
    QPushButton* lose_;
    QPushButton* gain_;
    QSpinBox* purse_;
    QSpinBox* experience_;
    QListWidget* gear_;
    QLineEdit* gearLine_;
    QPushButton* addGear_;
    QPushButton* editGear_;
    QPushButton* removeGear_;
    QPushButton* gearUp_;
    QPushButton* gearDown_;
    QListWidget* journal_;
    QLineEdit* journalLine_;
    QPushButton* write_;
    QPushButton* roll_;
    // The gear's line chosen as the field last followed it, by its text; none while no line is.
    std::optional<QString> chosenGear_;
    std::vector<hero::JournalEntry> shownJournal_;  // the entries the list shows
    QWidget* play_;  // every control of play, greyed at once for a hero not finished
    SheetStatus* status_;
    SpokenNews* news_;  // owned by the window
};

// "31 décembre 2026 — Partie du 31 décembre : le pont de Vorn", as the journal lists an entry.
QString JournalText(const hero::JournalEntry& entry);

}  // namespace ui
