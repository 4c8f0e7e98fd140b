// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroSession.h"

#include <algorithm>
#include <utility>

#include "hero/HeroContent.h"
#include "hero/HeroFile.h"
#include "hero/HeroRoad.h"
#include "hero/HeroSnapshot.h"
#include "hero/PlayerWords.h"
#include "rules/Wording.h"

namespace hero {

namespace {

// The records of a window, to tell afterwards whether a click changed any.
std::vector<model::ControlState> RecordsOf(const model::FormModel& window) {
    // A copy, because the click changes the window's records in place.
    return {window.Controls().begin(), window.Controls().end()};
}

bool SameRecords(const model::FormModel& window, const std::vector<model::ControlState>& before) {
    // Records are matched by position, so `before` must come from this same window with the same
    // number of controls.
    const auto now = window.Controls();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!model::SameFields(now[i], before[i])) return false;
    }
    return true;
}

}  // namespace

// The program is held by reference and must outlive the session.
HeroSession::HeroSession(rules::shell::Program& program) : program_(program) {}

// Looked up at each call and not kept, because the window can go away during a click; callers have
// to expect null.
model::FormModel* HeroSession::Sheet() { return program_.Window(model::WindowId::Form2); }

HeroSession::Clicked HeroSession::Click(model::ControlId id) {
    model::FormModel* sheet = Sheet();
    const SheetAction* action = sheet ? ActionOf(id) : nullptr;
    // Clicks outside the sheet, on a control without an action, or on one that would not accept
    // them still reach the program, but they never enter the history.
    if (!action || !sheet->AcceptsClick(id)) return {program_.Click(id), false};
    const auto before = RecordsOf(*sheet);
    const bool taken = program_.Click(id);
    // The click may have ended the program, and the sheet with it.
    sheet = Sheet();
    // A click that was taken but changed no record is left out of the history, so that an undo
    // always has something to take back.
    if (!taken || !sheet || SameRecords(*sheet, before)) return {taken, false};
    Recorded(*action, *sheet);
    return {true, true};
}

// Steps that are no click, such as the game master's, bypass the program and act on the sheet
// directly. They are held to the same rule as clicks: offered first, then recorded only if a
// record changed.
bool HeroSession::TakeStep(const SheetAction& step) {
    model::FormModel* sheet = Sheet();
    if (!step.step || !sheet || !step.step->offered(*sheet)) return false;
    const auto before = RecordsOf(*sheet);
    step.step->take(*sheet);
    if (SameRecords(*sheet, before)) return false;
    Recorded(step, *sheet);
    return true;
}

void HeroSession::Recorded(const SheetAction& action, const model::FormModel& sheet) {
    // Must come before the push: the new action has to land at index `done`, where an undone
    // action may still lie.
    DropRedo();
    history_.actions.push_back(&action);
    ++history_.done;
    // Entry i of the checkpoints holds the records after (i + 1) * kCheckpointEvery actions. Were
    // the interval 50, the 100th action would be stored only when exactly one checkpoint is there;
    // after a gap nothing is added, since a later one would sit at the wrong index.
    if (history_.done % kCheckpointEvery == 0 &&
        history_.checkpoints.size() + 1 == history_.done / kCheckpointEvery) {
        // The sheet on screen holds what a replay of the history would give.
        history_.checkpoints.emplace_back(sheet.Controls().begin(), sheet.Controls().end());
    }
    // An empty step stands for one action, while a change of words or play carries its own data.
    // `steps` thus orders all changes, and `actions` only those replayed on the sheet: an action,
    // a name and an action make stepsDone 3 and done 2.
    history_.steps.emplace_back();
    ++history_.stepsDone;
    Changed();
}

void HeroSession::DropRedo() {
    history_.actions.resize(history_.done);
    // Checkpoints past the actions still done describe the road being dropped and would corrupt a
    // later undo.
    history_.checkpoints.resize(
        std::min(history_.checkpoints.size(), history_.done / kCheckpointEvery));
    history_.steps.resize(history_.stepsDone);
    // The saved point lay among the steps just dropped, so no undo or redo can lead back to it.
    if (history_.savedKnown && history_.savedSteps > history_.stepsDone)
        history_.savedKnown = false;
    // Once the new hero has a step of its own, the one that New set aside can no longer come back.
    replaced_.reset();
}

// Needs `replaced_` to hold a history; Undo checks that through BringsBackReplaced.
bool HeroSession::BringBackReplaced() {
    model::FormModel* sheet = Sheet();
    if (!sheet || sheet->HandlerRunning()) return false;
    // The whole history comes back at once: name, notes, play, steps and saved mark, with what
    // could still be redone. Only the sheet has to be rebuilt, from the nearest checkpoint.
    history_ = std::move(*replaced_);
    replaced_.reset();
    const std::size_t from =
        std::min(history_.done / kCheckpointEvery, history_.checkpoints.size());
    if (from == 0) {
        replay_.Reset();
    } else {
        replay_.RestoreTo(history_.checkpoints[from - 1]);
    }
    // Stops at `done`, not at the end of the list, because the actions after it were undone when
    // the hero was set aside.
    for (std::size_t i = from * kCheckpointEvery; i < history_.done; ++i)
        replay_.Take(*history_.actions[i]);
    ShowReplay();
    Changed();
    return true;
}

bool HeroSession::Undo() {
    if (!CanUndo() || !Sheet()) return false;
    if (BringsBackReplaced()) return BringBackReplaced();
    // The reference stays valid throughout, as undoing removes nothing from `steps`; the entry is
    // kept for Redo.
    const Step& step = history_.steps[history_.stepsDone - 1];
    // Words and play live outside the sheet, so they are put back directly, with no replay and no
    // change to `done`.
    if (const auto* words = std::get_if<WordsStep>(&step)) {
        Held(words->which) = words->before;
        Changed();
    } else if (const auto* play = std::get_if<PlayStep>(&step)) {
        PutPlay(*play, false);
        Changed();
    } else if (!UndoAction()) {
        return false;
    }
    // Moved only after success: an action refused while a handler runs leaves both counters where
    // they were.
    --history_.stepsDone;
    return true;
}

bool HeroSession::Redo() {
    if (!CanRedo() || !Sheet()) return false;
    // The first step not done sits at index stepsDone, the mirror of Undo's stepsDone - 1.
    const Step& step = history_.steps[history_.stepsDone];
    if (const auto* words = std::get_if<WordsStep>(&step)) {
        Held(words->which) = words->after;
        Changed();
    } else if (const auto* play = std::get_if<PlayStep>(&step)) {
        PutPlay(*play, true);
        Changed();
    } else if (!RedoAction()) {
        return false;
    }
    ++history_.stepsDone;
    return true;
}

std::string_view HeroSession::SaidOf(const Step& step) {
    if (const auto* words = std::get_if<WordsStep>(&step)) {
        return words->which == Words::Name ? "nom du héros" : "notes du héros";
    }
    // Callers rule out the empty step first; std::get would throw on it.
    switch (std::get<PlayStep>(step).field) {
        case PlayField::HitPoints: return "points de vie";
        case PlayField::Purse: return "bourse";
        case PlayField::Experience: return "expérience";
        case PlayField::Gear: return "équipement";
        case PlayField::Journal: return "journal";
    }
    return {};
}

std::string_view HeroSession::UndoSaid() const {
    // Asked in the same order as in Undo, so that the wording matches what Undo would do.
    if (BringsBackReplaced()) return "nouveau héros";
    if (!CanUndo()) return {};
    if (const Step& step = history_.steps[history_.stepsDone - 1];
        !std::holds_alternative<std::monostate>(step)) {
        return SaidOf(step);
    }
    // An empty step takes its words from the action, and the last one done is at done - 1.
    return history_.actions[history_.done - 1]->said;
}

std::string_view HeroSession::RedoSaid() const {
    if (!CanRedo()) return {};
    if (const Step& step = history_.steps[history_.stepsDone];
        !std::holds_alternative<std::monostate>(step)) {
        return SaidOf(step);
    }
    return history_.actions[history_.done]->said;
}

bool HeroSession::UndoIsPlay() const {
    // Tests stepsDone itself, since the index below needs at least one step done.
    return history_.stepsDone > 0 &&
           std::holds_alternative<PlayStep>(history_.steps[history_.stepsDone - 1]);
}

bool HeroSession::RedoIsPlay() const {
    return CanRedo() && std::holds_alternative<PlayStep>(history_.steps[history_.stepsDone]);
}

void HeroSession::Record(Words which, std::string text) {
    std::string& held = Held(which);
    if (text == held) return;
    // As a click does, a new step drops what could have been redone.
    DropRedo();
    // `held` is copied as the step's "before" here, so it must not be overwritten until the line
    // after next.
    history_.steps.push_back(WordsStep{which, held, text});
    ++history_.stepsDone;
    held = std::move(text);
    Changed();
}

void HeroSession::HistoryOfActions() {
    // A hero that is loaded gets one empty step for each action. Its name, notes and play came
    // with it and have no step, so they cannot be undone separately.
    history_.steps.assign(history_.actions.size(), Step{});
    history_.stepsDone = history_.steps.size();
}

// The sheet has no way back from an action, so the one before it is reached by replaying the
// history without its last action, starting from the nearest checkpoint.
bool HeroSession::UndoAction() {
    model::FormModel* sheet = Sheet();
    if (!sheet || history_.done == 0 || sheet->HandlerRunning()) return false;
    const std::size_t target = history_.done - 1;
    // With an interval of 50 and 120 actions done, the target is 119: the second checkpoint
    // restores action 100 and 19 actions are replayed. At 100 done the target is 99, so the first
    // one is used. The minimum covers a history with fewer checkpoints than its length would
    // allow.
    const std::size_t from = std::min(target / kCheckpointEvery, history_.checkpoints.size());
    if (from == 0) {
        replay_.Reset();
    } else {
        replay_.RestoreTo(history_.checkpoints[from - 1]);
    }
    // Every action was taken once on this same sheet, so each is offered again at its point.
    for (std::size_t i = from * kCheckpointEvery; i < target; ++i) {
        replay_.Take(*history_.actions[i]);
        // Fills in missing checkpoints on the way, so the next undo has less to replay.
        CheckpointReplay(i + 1);
    }
    // The action and any checkpoint beyond it stay in their lists for a redo; DropRedo is what
    // removes them.
    --history_.done;
    ShowReplay();
    Changed();
    return true;
}

bool HeroSession::RedoAction() {
    model::FormModel* sheet = Sheet();
    if (!sheet || history_.done == history_.actions.size() || sheet->HandlerRunning()) return false;
    // Going forward needs no replay: the sheet already stands at this point and takes the action
    // itself.
    const SheetAction& next = *history_.actions[history_.done];
    if (next.step) {
        if (!next.step->offered(*sheet)) return false;
        next.step->take(*sheet);
    } else if (!program_.Click(next.control)) {
        return false;
    }
    ++history_.done;
    Changed();
    return true;
}

bool HeroSession::New() {
    model::FormModel* sheet = Sheet();
    if (!sheet || sheet->HandlerRunning()) return false;
    // A fresh sheet has nothing to bring back: it stays the one to come back to.
    if (!history_.steps.empty() || !history_.name.empty() || !history_.notes.empty() ||
        !history_.play.Empty()) {
        // The exchange leaves an empty history behind. When the condition fails, a hero set aside
        // earlier stays in `replaced_`, so calling New twice does not lose it.
        replaced_ = std::exchange(history_, History{});
    }
    replay_.Reset();
    ShowReplay();
    history_.actions.clear();
    ForgetCheckpoints();
    history_.done = 0;
    history_.name.clear();
    history_.notes.clear();
    history_.play = {};
    // Rebuilt from the actions, so it has to follow their clearing.
    HistoryOfActions();
    Changed();
    MarkSavedHere();
    return true;
}

HeroSummary HeroSession::Summary() const {
    auto* sheet = program_.Window(model::WindowId::Form2);
    // Without a sheet window the summary comes from the replay sheet's model, so callers always
    // get one.
    return sheet ? Summarise(*sheet) : Summarise(replay_.Model());
}

std::string HeroSession::NameForSave(std::string_view path) const {
    return history_.name.empty() ? NameFromPath(path) : history_.name;
}

void HeroSession::SetName(std::string name) { Record(Words::Name, std::move(name)); }

void HeroSession::SetNotes(std::string notes) { Record(Words::Notes, std::move(notes)); }

// Taken from the sheet each time, so it follows the build when Point De Vie changes.
int HeroSession::MaxHitPoints() const {
    return Summary().attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)].value;
}

int HeroSession::HitPoints() const { return CurrentHitPoints(history_.play, MaxHitPoints()); }

// Returns an empty text when play may be changed, else the reason. The setters and the list edits
// call it first, so play is touched only on an open sheet with a finished hero.
std::string HeroSession::WhyNoPlay() const {
    if (program_.Ended() || !program_.Window(model::WindowId::Form2)) {
        return "la fiche du héros n'est pas ouverte";
    }
    const HeroSummary summary = Summary();
    if (summary.finished) return {};
    // The missing parts are joined by a comma, so an unconfirmed race with half-points left names
    // both.
    std::string left = summary.raceConfirmed ? "" : "race à valider";
    if (summary.demiPoints != 0) {
        if (!left.empty()) left += ", ";
        left += rules::DemiPoints(summary.demiPoints) + " à dépenser";
    }
    return "le héros n'est pas terminé : " + left;
}

std::string HeroSession::SetHitPoints(long long points) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    const int maximum = MaxHitPoints();
    // Checked as a long long, before the narrowing to int below.
    if (std::string why = CheckHitPoints(points, maximum); !why.empty()) return why;
    // Full is kept as full, so that it follows the Point De Vie if the build changes it.
    const std::optional<int> kept =
        points == maximum ? std::nullopt : std::optional<int>(static_cast<int>(points));
    // The same value again is a success without a step, so the redo list survives it. With a
    // maximum of 30, setting 30 on a hero already at full compares empty with empty.
    if (kept == history_.play.hitPoints) return {};
    PlayStep step{PlayField::HitPoints};
    step.hitPointsBefore = history_.play.hitPoints;
    step.hitPointsAfter = kept;
    RecordPlay(std::move(step));
    return {};
}

std::string HeroSession::SetCount(PlayField field, long long value) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    // Only Purse and Experience belong here; anything but Purse is handled as experience.
    const bool purse = field == PlayField::Purse;
    if (std::string why = CheckCount(value, purse ? "la bourse" : "l'expérience"); !why.empty()) {
        return why;
    }
    const int before = purse ? history_.play.purse : history_.play.experience;
    if (value == before) return {};
    PlayStep step{field};
    step.countBefore = before;
    // Narrowed only after CheckCount has accepted the value.
    step.countAfter = static_cast<int>(value);
    RecordPlay(std::move(step));
    return {};
}

std::string HeroSession::SetPurse(long long coins) { return SetCount(PlayField::Purse, coins); }

std::string HeroSession::SetExperience(long long points) {
    return SetCount(PlayField::Experience, points);
}

// Every edit of the gear ends here with the complete new list. Callers have already been through
// WhyNoPlay and checked their line or index.
std::string HeroSession::SetGear(std::vector<std::string> gear) {
    if (gear == history_.play.gear) return {};
    // The size is measured on a copy, as gear and journal share one limit; a refusal leaves the
    // held play untouched.
    PlayPart after = history_.play;
    after.gear = gear;
    if (PlayTextBytes(after) > kMaxPlayTextBytes) {
        return "l'équipement et le journal du héros sont pleins";
    }
    PlayStep step{PlayField::Gear};
    // The step keeps both lists whole, so one kind of step covers adding, editing, removing and
    // moving.
    step.gearBefore = history_.play.gear;
    step.gearAfter = std::move(gear);
    RecordPlay(std::move(step));
    return {};
}

namespace {

std::string NoGearLine(std::size_t index) {
    // Indexes count from 0 and the message from 1: index 2 is line n° 3.
    return "il n'y a pas de ligne d'équipement n° " + std::to_string(index + 1);
}

}  // namespace

std::string HeroSession::AddGear(std::string_view line) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    if (history_.play.gear.size() >= kMaxGearLines) {
        return "l'équipement a déjà " + std::to_string(kMaxGearLines) +
               " lignes, le plus qu'il puisse en avoir";
    }
    std::string kept;
    // CheckGearLine puts the text to keep in `kept`, and that is what enters the list, not the raw
    // line.
    if (std::string why = CheckGearLine(line, kept); !why.empty()) return why;
    std::vector<std::string> gear = history_.play.gear;
    gear.push_back(std::move(kept));
    return SetGear(std::move(gear));
}

std::string HeroSession::EditGear(std::size_t index, std::string_view line) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    if (index >= history_.play.gear.size()) return NoGearLine(index);
    std::string kept;
    if (std::string why = CheckGearLine(line, kept); !why.empty()) return why;
    // Edited on a copy, so SetGear can compare it with the held list and record both.
    std::vector<std::string> gear = history_.play.gear;
    gear[index] = std::move(kept);
    return SetGear(std::move(gear));
}

std::string HeroSession::RemoveGear(std::size_t index) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    if (index >= history_.play.gear.size()) return NoGearLine(index);
    std::vector<std::string> gear = history_.play.gear;
    gear.erase(gear.begin() + static_cast<std::ptrdiff_t>(index));
    return SetGear(std::move(gear));
}

std::string HeroSession::MoveGear(std::size_t from, std::size_t to) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    if (from >= history_.play.gear.size()) return NoGearLine(from);
    if (to >= history_.play.gear.size()) return NoGearLine(to);
    std::vector<std::string> gear = history_.play.gear;
    std::string line = std::move(gear[from]);
    gear.erase(gear.begin() + static_cast<std::ptrdiff_t>(from));
    // `to` is the line's place in the finished list, after the removal. Moving 0 to 2 in A, B, C
    // gives B, C and then B, C, A. Equal indexes rebuild the same list, which SetGear takes as no
    // change.
    gear.insert(gear.begin() + static_cast<std::ptrdiff_t>(to), std::move(line));
    return SetGear(std::move(gear));
}

std::string HeroSession::AddToJournal(std::string_view date, std::string_view text) {
    if (std::string why = WhyNoPlay(); !why.empty()) return why;
    // The date is checked before the limits and the text, so with several faults it is the one
    // reported.
    if (std::string why = CheckDate(date); !why.empty()) return why;
    if (history_.play.journal.size() >= kMaxJournalEntries) {
        return "le journal a déjà 10\u202f000 entrées, le plus qu'il puisse en avoir";
    }
    JournalEntry entry{std::string(date), {}};
    if (std::string why = CheckJournalText(text, entry.text); !why.empty()) return why;
    // Counts the entry as it will be kept, after CheckJournalText has filled it in, together with
    // the gear and journal already held.
    if (PlayTextBytes(history_.play) + entry.date.size() + entry.text.size() > kMaxPlayTextBytes) {
        return "l'équipement et le journal du héros sont pleins";
    }
    PlayStep step{PlayField::Journal};
    step.written = std::move(entry);
    RecordPlay(std::move(step));
    return {};
}

void HeroSession::RecordPlay(PlayStep step) {
    // As a click does, a new step drops what could have been redone.
    DropRedo();
    // Applied before the step is moved into the list, as the next line empties it.
    PutPlay(step, true);
    history_.steps.emplace_back(std::move(step));
    ++history_.stepsDone;
    Changed();
}

// The one place where a step changes the play: recording and redoing go forward, undoing goes
// back, so the three cannot drift apart.
void HeroSession::PutPlay(const PlayStep& step, bool forward) {
    switch (step.field) {
        case PlayField::HitPoints:
            history_.play.hitPoints = forward ? step.hitPointsAfter : step.hitPointsBefore;
            return;
        case PlayField::Purse:
            history_.play.purse = forward ? step.countAfter : step.countBefore;
            return;
        case PlayField::Experience:
            history_.play.experience = forward ? step.countAfter : step.countBefore;
            return;
        case PlayField::Gear:
            history_.play.gear = forward ? step.gearAfter : step.gearBefore;
            return;
        case PlayField::Journal:
            if (forward) {
                history_.play.journal.push_back(step.written);
            } else if (!history_.play.journal.empty()) {
                // Entries are only ever added at the end and steps are undone in reverse order, so
                // the last entry is this step's.
                history_.play.journal.pop_back();
            }
            return;
    }
}

std::string HeroSession::FileText(std::string_view name) const {
    // The name is the caller's, so a text can be made with the name a save would give before the
    // session holds it.
    return FileTextOf(name, history_.notes, Done(), Summary(), history_.play);
}

HeroSnapshot HeroSession::Snapshot(std::string_view name) const {
    return {std::string(name),
            history_.notes,
            {Done().begin(), Done().end()},
            Summary(),
            history_.play};
}

void HeroSession::MarkSaved(std::string name) {
    // Set without a step: a name given by saving is not something to undo, and the redo list
    // stays.
    history_.name = std::move(name);
    MarkSavedHere();
}

std::string HeroSession::WhyNoReplacement() {
    if (program_.Ended()) return "le programme est terminé";
    // While a handler runs, replacing the records would pull the sheet from under it.
    if (model::FormModel* sheet = Sheet(); sheet && sheet->HandlerRunning()) {
        return "une action est en cours";
    }
    return {};
}

// Expects `replay_` to hold already the hero that `actions` lead to, and the checkpoints, if any,
// to come from that same replay. Nothing here can refuse, so the callers do all their checks
// before.
void HeroSession::Adopt(std::vector<const SheetAction*> actions, std::string name,
                        std::string notes, PlayPart play,
                        std::vector<std::vector<model::ControlState>> checkpoints) {
    // With no sheet open, it is shown before Form1 is unloaded, and before ShowReplay, which would
    // otherwise have no window to copy into.
    if (!Sheet()) {
        program_.ShowWindow(model::WindowId::Form2);
        program_.UnloadWindow(model::WindowId::Form1);
    }
    ShowReplay();
    history_.actions = std::move(actions);
    history_.checkpoints = std::move(checkpoints);
    history_.done = history_.actions.size();
    history_.name = std::move(name);
    history_.notes = std::move(notes);
    history_.play = std::move(play);
    // Needs the new actions in place, since it makes one step for each.
    HistoryOfActions();
    // Opening a hero replaces the earlier one for good, unlike New, which sets it aside.
    replaced_.reset();
    Changed();
}

std::string HeroSession::Open(std::string_view bytes) {
    if (std::string reason = WhyNoReplacement(); !reason.empty()) return reason;
    HeroRead read;
    // On a refusal the history and the sheet on screen stay as they were. `replay_` may have
    // changed, but each rebuild starts it from a reset or a checkpoint.
    if (std::string reason = ReadHeroFile(bytes, replay_, read, kCheckpointEvery);
        !reason.empty()) {
        return reason;
    }
    openedCleaned_ = read.cleaned;
    Adopt(std::move(read.actions), std::move(read.name), std::move(read.notes),
          std::move(read.play), std::move(read.checkpoints));
    MarkSavedHere();
    return {};
}

std::string HeroSession::LoadCode(std::string_view code, std::optional<std::string>* mended) {
    if (std::string reason = WhyNoReplacement(); !reason.empty()) return reason;
    std::vector<const SheetAction*> road;
    // The road is built on `replay_` alone, so a code that is refused leaves the hero on screen in
    // place.
    if (std::string reason = BuildHeroFromCode(code, replay_, road, mended); !reason.empty()) {
        return reason;
    }
    // A code is no file: the hero it gives is saved nowhere yet.
    Adopt(std::move(road), {}, {}, {});
    // Cleared after Adopt, which leaves the saved mark of the previous hero untouched.
    history_.savedKnown = false;
    return {};
}

// `taken` counts from the hero's first action, not from the checkpoint the replay began at. The
// test is the one in Recorded, so the list stays without gaps.
void HeroSession::CheckpointReplay(std::size_t taken) {
    if (taken % kCheckpointEvery == 0 &&
        history_.checkpoints.size() + 1 == taken / kCheckpointEvery) {
        history_.checkpoints.push_back(replay_.Records());
    }
}

void HeroSession::ShowReplay() {
    // The only way from the replay to the screen; the records are copied in, so no handler of the
    // program is clicked through again.
    if (model::FormModel* sheet = Sheet()) replay_.CopyInto(*sheet);
}

}  // namespace hero
