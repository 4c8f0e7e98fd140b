// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/shell/Program.h"

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "rules/Form2Rules.h"
#include "rules/shell/ShellRules.h"

namespace rules::shell {

using model::FormModel;
using model::WindowId;

// Owns the two window models and stands between their rules and the front end. A click goes to the
// front model, whose handlers may call back to show or unload a window, show a message or end the
// program, and the host is then told. Once ended_ is set it stays set, and those calls do nothing.
Program::Program(Host& host) : host_(host) {}

Program::~Program() = default;

void Program::Start() {
    if (form1_ || form2_ || ended_) return;
    form1_ = std::make_unique<FormModel>(forms::form1::Definition(), *this);
    form1_->SetObserver(observer_);
    BindForm1(*form1_);
    form1_->MarkShown();
    host_.WindowShown(*form1_);
}

FormModel* Program::Front() {
    if (ended_) return nullptr;
    // The sheet is in front as soon as its slot is filled, even before its Load has run.
    return form2_ ? form2_.get() : form1_.get();
}

FormModel* Program::Window(WindowId window) { return ended_ ? nullptr : Slot(window).get(); }

bool Program::Click(model::ControlId id) {
    FormModel* front = Front();
    if (!front || id.index >= front->Controls().size()) return false;
    const bool taken = front->Click(id);
    DiscardUnloaded();
    return taken;
}

bool Program::CloseFront() {
    FormModel* front = Front();
    if (!front || front->Window().def->fixedDialog || front->HandlerRunning()) return false;
    EndProgram();
    return true;
}

void Program::SetObserver(model::HandlerObserver* observer) {
    observer_ = observer;
    if (form1_) form1_->SetObserver(observer);
    if (form2_) form2_->SetObserver(observer);
}

void Program::ShowWindow(WindowId window) {
    if (ended_) return;
    auto& slot = Slot(window);
    if (!slot) {
        const bool sheet = window == WindowId::Form2;
        slot = std::make_unique<FormModel>(
            sheet ? forms::form2::Definition() : forms::form1::Definition(), *this);
        slot->SetObserver(observer_);
        if (sheet) {
            BindForm2Rules(*slot);
        } else {
            BindForm1(*slot);
        }
        // Load comes after the binding, or the sheet's Load handler would not run, and before the
        // host hears of the window.
        slot->Load();
    } else if (slot->Window().visible) {
        return;
    }
    slot->MarkShown();
    host_.WindowShown(*slot);
}

void Program::UnloadWindow(WindowId window) {
    auto& slot = Slot(window);
    if (!slot || ended_) return;
    host_.WindowUnloaded(*slot);
    // Moving the model out empties the slot, so Front() passes it over while its running handler
    // can still use it.
    unloaded_.push_back(std::move(slot));
}

void Program::ShowMessage(std::string_view title, std::string_view text) {
    if (!ended_) host_.ShowMessage(title, text);
}

void Program::EndProgram() {
    if (ended_) return;
    // Set before the host is told, so a call back from ProgramEnded finds the program already
    // over.
    ended_ = true;
    host_.ProgramEnded();
}

std::unique_ptr<FormModel>& Program::Slot(WindowId window) {
    return window == WindowId::Form1 ? form1_ : form2_;
}

void Program::DiscardUnloaded() {
    if (FormModel* front = Front(); front && front->HandlerRunning()) return;
    unloaded_.clear();
}

}  // namespace rules::shell
