// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroSession.h"

#include <algorithm>

#include "hero/HeroContent.h"
#include "hero/HeroFile.h"
#include "hero/HeroRoad.h"
#include "hero/HeroSnapshot.h"

namespace hero {

namespace {

// The records of a window, to tell afterwards whether a click changed any.
std::vector<model::ControlState> RecordsOf(const model::FormModel& window) {
    return {window.Controls().begin(), window.Controls().end()};
}

bool SameRecords(const model::FormModel& window, const std::vector<model::ControlState>& before) {
    const auto now = window.Controls();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!model::SameFields(now[i], before[i])) return false;
    }
    return true;
}

}  // namespace

HeroSession::HeroSession(rules::shell::Program& program) : program_(program) {}

model::FormModel* HeroSession::Sheet() { return program_.Window(model::WindowId::Form2); }

HeroSession::Clicked HeroSession::Click(model::ControlId id) {
    model::FormModel* sheet = Sheet();
    const SheetAction* action = sheet ? ActionOf(id) : nullptr;
    if (!action || !sheet->AcceptsClick(id)) return {program_.Click(id), false};
    const auto before = RecordsOf(*sheet);
    const bool taken = program_.Click(id);
    // The click may have ended the program, and the sheet with it.
    sheet = Sheet();
    if (!taken || !sheet || SameRecords(*sheet, before)) return {taken, false};
    Recorded(*action, *sheet);
    return {true, true};
}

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
    actions_.resize(done_);
    checkpoints_.resize(std::min(checkpoints_.size(), done_ / kCheckpointEvery));
    actions_.push_back(&action);
    ++done_;
    if (done_ % kCheckpointEvery == 0 && checkpoints_.size() + 1 == done_ / kCheckpointEvery) {
        // The sheet on screen holds what a replay of the history would give.
        checkpoints_.emplace_back(sheet.Controls().begin(), sheet.Controls().end());
    }
    steps_.resize(stepsDone_);
    steps_.emplace_back();
    ++stepsDone_;
    Changed();
}

bool HeroSession::Undo() {
    if (!CanUndo() || !Sheet()) return false;
    if (const auto& words = steps_[stepsDone_ - 1]) {
        Held(words->which) = words->before;
        Changed();
    } else if (!UndoAction()) {
        return false;
    }
    --stepsDone_;
    return true;
}

bool HeroSession::Redo() {
    if (!CanRedo() || !Sheet()) return false;
    if (const auto& words = steps_[stepsDone_]) {
        Held(words->which) = words->after;
        Changed();
    } else if (!RedoAction()) {
        return false;
    }
    ++stepsDone_;
    return true;
}

std::string_view HeroSession::UndoSaid() const {
    if (!CanUndo()) return {};
    if (const auto& words = steps_[stepsDone_ - 1]) {
        return words->which == Words::Name ? "nom du héros" : "notes du héros";
    }
    return actions_[done_ - 1]->said;
}

std::string_view HeroSession::RedoSaid() const {
    if (!CanRedo()) return {};
    if (const auto& words = steps_[stepsDone_]) {
        return words->which == Words::Name ? "nom du héros" : "notes du héros";
    }
    return actions_[done_]->said;
}

void HeroSession::Record(Words which, std::string text) {
    std::string& held = Held(which);
    if (text == held) return;
    // As a click does, a new step drops what could have been redone.
    actions_.resize(done_);
    checkpoints_.resize(std::min(checkpoints_.size(), done_ / kCheckpointEvery));
    steps_.resize(stepsDone_);
    steps_.push_back(WordsStep{which, held, text});
    ++stepsDone_;
    held = std::move(text);
    Changed();
}

void HeroSession::HistoryOfActions() {
    steps_.assign(actions_.size(), std::nullopt);
    stepsDone_ = steps_.size();
}

bool HeroSession::UndoAction() {
    model::FormModel* sheet = Sheet();
    if (!sheet || done_ == 0 || sheet->HandlerRunning()) return false;
    const std::size_t target = done_ - 1;
    const std::size_t from = std::min(target / kCheckpointEvery, checkpoints_.size());
    if (from == 0) {
        replay_.Reset();
    } else {
        replay_.RestoreTo(checkpoints_[from - 1]);
    }
    // Every action was taken once on this same sheet, so each is offered again at its point.
    for (std::size_t i = from * kCheckpointEvery; i < target; ++i) {
        replay_.Take(*actions_[i]);
        CheckpointReplay(i + 1);
    }
    --done_;
    ShowReplay();
    Changed();
    return true;
}

bool HeroSession::RedoAction() {
    model::FormModel* sheet = Sheet();
    if (!sheet || done_ == actions_.size() || sheet->HandlerRunning()) return false;
    const SheetAction& next = *actions_[done_];
    if (next.step) {
        if (!next.step->offered(*sheet)) return false;
        next.step->take(*sheet);
    } else if (!program_.Click(next.control)) {
        return false;
    }
    ++done_;
    Changed();
    return true;
}

bool HeroSession::New() {
    model::FormModel* sheet = Sheet();
    if (!sheet || sheet->HandlerRunning()) return false;
    replay_.Reset();
    ShowReplay();
    actions_.clear();
    ForgetCheckpoints();
    done_ = 0;
    name_.clear();
    notes_.clear();
    HistoryOfActions();
    Changed();
    savedRevision_ = revision_;
    return true;
}

HeroSummary HeroSession::Summary() const {
    auto* sheet = program_.Window(model::WindowId::Form2);
    return sheet ? Summarise(*sheet) : Summarise(replay_.Model());
}

std::string HeroSession::NameForSave(std::string_view path) const {
    return name_.empty() ? NameFromPath(path) : name_;
}

void HeroSession::SetName(std::string name) { Record(Words::Name, std::move(name)); }

void HeroSession::SetNotes(std::string notes) { Record(Words::Notes, std::move(notes)); }

std::string HeroSession::FileText(std::string_view name) const {
    return FileTextOf(name, notes_, Done(), Summary());
}

HeroSnapshot HeroSession::Snapshot(std::string_view name) const {
    return {std::string(name), notes_, {Done().begin(), Done().end()}, Summary()};
}

void HeroSession::MarkSaved(std::string name) {
    name_ = std::move(name);
    savedRevision_ = revision_;
}

std::string HeroSession::WhyNoReplacement() {
    if (program_.Ended()) return "le programme est terminé";
    if (model::FormModel* sheet = Sheet(); sheet && sheet->HandlerRunning()) {
        return "une action est en cours";
    }
    return {};
}

void HeroSession::Adopt(std::vector<const SheetAction*> actions, std::string name,
                        std::string notes,
                        std::vector<std::vector<model::ControlState>> checkpoints) {
    if (!Sheet()) {
        program_.ShowWindow(model::WindowId::Form2);
        program_.UnloadWindow(model::WindowId::Form1);
    }
    ShowReplay();
    actions_ = std::move(actions);
    checkpoints_ = std::move(checkpoints);
    done_ = actions_.size();
    name_ = std::move(name);
    notes_ = std::move(notes);
    HistoryOfActions();
    Changed();
}

std::string HeroSession::Open(std::string_view bytes) {
    if (std::string reason = WhyNoReplacement(); !reason.empty()) return reason;
    HeroRead read;
    if (std::string reason = ReadHeroFile(bytes, replay_, read, kCheckpointEvery);
        !reason.empty()) {
        return reason;
    }
    Adopt(std::move(read.actions), std::move(read.name), std::move(read.notes),
          std::move(read.checkpoints));
    savedRevision_ = revision_;
    return {};
}

std::string HeroSession::LoadCode(std::string_view code, std::optional<std::string>* mended) {
    if (std::string reason = WhyNoReplacement(); !reason.empty()) return reason;
    std::vector<const SheetAction*> road;
    if (std::string reason = BuildHeroFromCode(code, replay_, road, mended); !reason.empty()) {
        return reason;
    }
    // A code is no file: the hero it gives is saved nowhere yet.
    Adopt(std::move(road), {}, {});
    return {};
}

void HeroSession::CheckpointReplay(std::size_t taken) {
    if (taken % kCheckpointEvery == 0 && checkpoints_.size() + 1 == taken / kCheckpointEvery) {
        checkpoints_.push_back(replay_.Records());
    }
}

void HeroSession::ShowReplay() {
    if (model::FormModel* sheet = Sheet()) replay_.CopyInto(*sheet);
}

}  // namespace hero
