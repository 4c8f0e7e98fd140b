// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hero/HeroSummary.h"
#include "hero/PlayPart.h"
#include "hero/PlayerWords.h"
#include "hero/ReplaySheet.h"
#include "hero/HeroSnapshot.h"
#include "hero/SheetActions.h"
#include "model/FormModel.h"
#include "rules/shell/Program.h"

namespace hero {

// The hero on the sheet and how it was built: the player's actions since "OK", undo and redo,
// a new hero, and the hero's file. A front end hands every user click to Click() instead of the
// program's, and asks here for the rest.
//
// The sheet's model is never replaced: undo, redo, a new hero and an opened file write its
// records in place, with no handler running and nothing shown on the way, so a front end keeps
// its widgets bound to it and draws again the controls that `TakeChanged()` then lists, as it
// does after a click. Only opening a file before the sheet exists creates it, and the program
// then tells the front end as "OK" would (`WindowShown`, `WindowUnloaded`).
class HeroSession {
public:
    // Undo rebuilds the sheet from the records kept after every so many actions, not from the
    // start: whatever the history's length, it replays fewer than this many actions.
    static constexpr std::size_t kCheckpointEvery = 512;
    // The longest history a file is written with. A longer one, or one that the hero's name
    // and notes leave no room for, is written as the hero's own road (HeroRoad.h), which gives
    // the same hero in a few hundred actions: a file is always small enough to open again.
    static constexpr std::size_t kMaxFileActions = 400'000;

    explicit HeroSession(rules::shell::Program& program);

    // The sheet, once "OK" has opened it; null before and once the program has ended.
    model::FormModel* Sheet();

    struct Clicked {
        bool taken = false;     // the delivery rule took the click
        bool recorded = false;  // and it changed the hero, so it is now the last action
    };
    // A user click on the window in front, by the program's delivery rule. On the sheet, a
    // click that changes a record becomes the last action and drops what could be redone; one
    // that changes nothing (the Troll's refusal, the race already selected) leaves no trace.
    Clicked Click(model::ControlId id);
    // Takes one of the program's own steps (SheetAction::step), such as the game master's
    // confirmation of the Troll, as Click takes a click: it becomes the last action, which undo
    // takes back, a file keeps and redo takes again. False, and nothing changes, when the sheet
    // does not offer it now.
    bool TakeStep(const SheetAction& step);

    // The history holds the sheet's actions and, between them, the player's words on the hero
    // (a new name, new notes) and the changes of play (PlayPart.h). Undo and redo go through
    // them all in the order they were taken.
    bool CanUndo() const { return history_.stepsDone > 0 || BringsBackReplaced(); }
    // Whether Undo would bring back the hero that New replaced: the new hero has no step yet.
    bool BringsBackReplaced() const { return replaced_ && history_.steps.empty(); }
    bool CanRedo() const { return history_.stepsDone < history_.steps.size(); }
    // Takes back the last step: a name or notes get their former text back; an action is undone
    // by rebuilding the sheet as "OK" opened it with every action but the last. False, and
    // nothing changes, when there is nothing to undo.
    bool Undo();
    // Takes again the last step undone. False, and nothing changes, when there is none.
    bool Redo();
    // The player's words for the step that Undo would take back, or Redo take again: the
    // action's own ("+ Force", SheetAction::said), "nom du héros", "notes du héros", or what
    // play changed: "points de vie", "bourse", "expérience", "équipement", "journal"; empty when
    // there is none.
    std::string_view UndoSaid() const;
    std::string_view RedoSaid() const;
    // Whether the step that Undo would take back, or Redo take again, is one of play: the play
    // window goes through those only, so that no key pressed there reaches into the build.
    bool UndoIsPlay() const;
    bool RedoIsPlay() const;
    // The sheet as "OK" opens it, with no history, no name, no notes and nothing of play. False
    // when there is no sheet. Until the new hero takes a step, Undo brings back the one it
    // replaced, whole, with its history, its play and whether it was saved.
    bool New();

    // The actions taken, oldest first, and those that redo would take again, next first.
    std::span<const SheetAction* const> Done() const {
        return {history_.actions.data(), history_.done};
    }
    std::span<const SheetAction* const> Undone() const {
        return std::span<const SheetAction* const>(history_.actions).subspan(history_.done);
    }

    HeroSummary Summary() const;

    // --- The hero in play ---------------------------------------------------------------------
    // What play has worn down and gathered. Each change below is one step of the history, which
    // drops what could have been redone, and which never touches the sheet: the build, its code
    // and its demi-points stay as they are. Each returns an empty text when it is taken (a value
    // that is the same already takes no step), else the reason in French and nothing changes.
    const PlayPart& Play() const { return history_.play; }
    // The hit points the hero has now, and its Point De Vie, which bounds them.
    int HitPoints() const;
    int MaxHitPoints() const;
    // Why the hero cannot be played now ("le héros n'est pas terminé : 12 demi-points à
    // dépenser"); empty when it can. Every change of play asks it first; undo and redo do not.
    std::string WhyNoPlay() const;
    std::string SetHitPoints(long long points);
    std::string SetPurse(long long coins);
    std::string SetExperience(long long points);
    // The gear's lines, by their place from 0 in the player's order.
    std::string AddGear(std::string_view line);
    std::string EditGear(std::size_t index, std::string_view line);
    std::string RemoveGear(std::size_t index);
    // Moves the line at `from` to the place `to`, the others closing up.
    std::string MoveGear(std::size_t from, std::size_t to);
    // Writes an entry at the end of the journal, dated `date` ("2026-12-31").
    std::string AddToJournal(std::string_view date, std::string_view text);

    // --- The hero's file ----------------------------------------------------------------------
    // The hero's name: empty until the first save or an opened file gives it one.
    const std::string& Name() const { return history_.name; }
    // Names the hero (checked by PlayerWords.h): the name is kept, and shown, from now on; an
    // empty one takes it away. One step of the history, which undo takes back whole, and which
    // drops what could have been redone; nothing happens when the name is the same.
    void SetName(std::string name);
    // The player's notes on the hero, plain text of any number of lines: empty until set or an
    // opened file gives them. Setting them is one step of the history, as a name is.
    const std::string& Notes() const { return history_.notes; }
    void SetNotes(std::string notes);
    // The name a save to `path` gives the hero: its own, or at the first save the file's name.
    std::string NameForSave(std::string_view path) const;
    // The file's text for the hero as it stands, named `name`, with its notes and its play.
    // Needs the sheet.
    std::string FileText(std::string_view name) const;
    // The same hero taken whole, for its text to be made later (FileTextOf). Needs the sheet.
    HeroSnapshot Snapshot(std::string_view name) const;
    // Told once the text has been written whole: the hero now bears that name and is saved.
    void MarkSaved(std::string name);
    // Whether the hero differs from the one last saved or opened (a fresh sheet counts as
    // saved: nothing would be lost). Undo and redo back to that point make it saved again;
    // a step taken from before it, which drops it from the history, makes it unsaved for good.
    bool Unsaved() const {
        return !history_.savedKnown || history_.stepsDone != history_.savedSteps;
    }
    // The hero is not the one in its file (a kept copy that the file no longer matches).
    void MarkUnsaved() { history_.savedKnown = false; }
    // Counts every change of the hero: a recorded click, undo, redo, a new hero, an opened file.
    std::uint64_t Revision() const { return revision_; }

    // Checks the file's bytes whole and, when they hold a hero, puts it on the sheet with its
    // actions as the history, nothing to redo, and its name, notes and play. Returns an empty text
    // then, else the reason in French, and nothing has changed. Before "OK" the sheet is opened
    // first, without the start-up dialog's help, and the dialog is closed if it is shown.
    std::string Open(std::string_view bytes);
    // What the last file opened had to have mended in its name and notes (HeroFile.h).
    const WordsCleaned& OpenedCleaned() const { return openedCleaned_; }

    // Builds the hero of a code (HeroCode.h) on a fresh sheet by its one road through the
    // sheet's rules (HeroRoad.h), and puts it on the sheet with that road as its history,
    // nothing to redo and neither name, notes nor play (a code carries the build only), as Open does with a file. Returns an empty
    // text then, else the reason in French ("code mal recopié : …", "héros impossible pour
    // cette race : …"), and nothing has changed; `mended`, when given, then gets the one code
    // a slip away whose hero the sheet builds, if there is one (CodeSlips.h).
    std::string LoadCode(std::string_view code, std::optional<std::string>* mended = nullptr);

private:
    // The action just taken on `sheet` becomes the last one of the history.
    void Recorded(const SheetAction& action, const model::FormModel& sheet);
    // Why neither a file nor a code may replace the hero now; empty when they may.
    std::string WhyNoReplacement();
    // Puts the hero that the replay sheet holds on the sheet on screen, with its history and
    // the checkpoints that its replay kept, if any.
    void Adopt(std::vector<const SheetAction*> actions, std::string name, std::string notes,
               PlayPart play, std::vector<std::vector<model::ControlState>> checkpoints = {});
    // Puts the replay sheet's records on the sheet on screen.
    void ShowReplay();
    void Changed() { ++revision_; }
    // The history changed from its start: no checkpoint holds.
    void ForgetCheckpoints() { history_.checkpoints.clear(); }
    // Keeps the replay sheet's records as the checkpoint after `taken` actions, when that is
    // the next one due.
    void CheckpointReplay(std::size_t taken);
    // The sheet's own half of Undo and Redo.
    bool UndoAction();
    bool RedoAction();

    // A new step drops what could have been redone, and with it the saved point when it was
    // there; the hero that New replaced can no longer come back.
    void DropRedo();
    void MarkSavedHere() {
        history_.savedSteps = history_.stepsDone;
        history_.savedKnown = true;
    }
    // Undo's half that puts back the hero New replaced.
    bool BringBackReplaced();

    // A step of the history that is the player's words rather than an action of the sheet.
    enum class Words { Name, Notes };
    struct WordsStep {
        Words which;
        std::string before;
        std::string after;
    };
    void Record(Words which, std::string text);
    std::string& Held(Words which) { return which == Words::Name ? history_.name : history_.notes; }

    // A step of play: what it changed, as it was before and after.
    enum class PlayField { HitPoints, Purse, Experience, Gear, Journal };
    struct PlayStep {
        PlayField field;
        std::optional<int> hitPointsBefore, hitPointsAfter;
        int countBefore = 0, countAfter = 0;
        std::vector<std::string> gearBefore, gearAfter;
        JournalEntry written;  // the entry that the step wrote at the journal's end
    };
    // Takes the step as the last of the history and puts its `after` in place.
    void RecordPlay(PlayStep step);
    void PutPlay(const PlayStep& step, bool forward);
    std::string SetCount(PlayField field, long long value);
    std::string SetGear(std::vector<std::string> gear);
    // Steps of the sheet's own carry no value; the others, their words or their play.
    using Step = std::variant<std::monostate, WordsStep, PlayStep>;
    static std::string_view SaidOf(const Step& step);
    // The history as the sheet's actions alone, after a file, a code or a new hero.
    void HistoryOfActions();

    rules::shell::Program& program_;
    ReplaySheet replay_;
    // Everything of a hero's history: the one being built, and the one New leaves for Undo to
    // bring back.
    struct History {
        std::vector<const SheetAction*> actions;
        std::size_t done = 0;
        // checkpoints[k]: the sheet's records after (k + 1) * kCheckpointEvery actions, for the
        // actions as they are now; the ones past a history cut short go with it.
        std::vector<std::vector<model::ControlState>> checkpoints;
        // Every step in order: no value for the next of the sheet's actions, else the words or
        // play.
        std::vector<Step> steps;
        std::size_t stepsDone = 0;
        std::string name;
        std::string notes;
        PlayPart play;
        // The saved point: after that many steps, when known.
        std::size_t savedSteps = 0;
        bool savedKnown = true;
    };
    History history_;
    WordsCleaned openedCleaned_;
    std::uint64_t revision_ = 0;
    std::optional<History> replaced_;
};

}  // namespace hero
