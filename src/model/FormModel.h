// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ControlDef.h"
#include "model/ControlState.h"
#include "model/HandlerObserver.h"
#include "model/Platform.h"

namespace model {

class FormModel;

// A rule: a plain function over the window's store. `row` is the row of the rule's own table
// that the binding chose, so that one rule serves the eight races or the 25 boxes.
using HandlerFn = void (*)(FormModel& model, std::size_t row);

// The store of one window: every control's record, the handler table and the option groups.
// It knows no control by name; the forms and the rules do.
class FormModel {
public:
    FormModel(const FormDef& def, Platform& platform);
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    // --- Records ---------------------------------------------------------------------------
    const WindowState& Window() const { return window_; }
    std::span<const ControlState> Controls() const { return controls_; }
    const ControlState& operator[](ControlId id) const { return controls_[id.index]; }
    std::optional<ControlId> Find(std::string_view name) const;
    const ControlState* Container(ControlId id) const;

    // --- The primitives every rule uses ------------------------------------------------------
    double CaptionValue(ControlId id) const;
    const std::string& Caption(ControlId id) const { return controls_[id.index].caption; }
    // The change rule: stores the text only if it differs, and then runs the label's Change
    // handler before returning, so the writer's next read sees everything the handler did.
    void SetCaption(ControlId id, std::string_view text);
    void SetCaptionValue(ControlId id, double x);

    // Plain writes: they store the value and run nothing, changed or not.
    void SetEnabled(ControlId id, bool enabled);
    void SetVisible(ControlId id, bool visible);
    void SetForeColor(ControlId id, Colour colour);
    void SetWindowRect(Rect outer);

    bool Enabled(ControlId id) const { return controls_[id.index].enabled; }
    bool Visible(ControlId id) const { return controls_[id.index].visible; }
    int Value(ControlId id) const { return controls_[id.index].value; }
    bool Selected(ControlId option) const { return Value(option) != 0; }
    bool Checked(ControlId box) const { return Value(box) != 0; }

    Platform& Host() { return platform_; }

    // --- Rules and user actions --------------------------------------------------------------
    void Bind(ControlId id, Event event, HandlerFn handler, std::size_t row = 0);
    void BindLoad(HandlerFn handler);
    bool HasHandler(ControlId id, Event event) const;

    // Creates the window's first look: runs the Load handler, if any, and marks it visible.
    void Load();
    void MarkShown() { window_.visible = true; }

    // Whether a click on the control would be taken now: the control and its frame are
    // enabled and visible, the kind takes clicks, and no handler is running.
    bool AcceptsClick(ControlId id) const;
    // The delivery rule. Returns whether the click was taken.
    bool Click(ControlId id);
    bool HandlerRunning() const { return depth_ > 0; }

    void SetObserver(HandlerObserver* observer) { observer_ = observer; }

    // Puts back the fields that rules write (caption, flags, value, colour) of one control
    // from a record taken of the same control, and runs nothing. No rule calls it, but undo,
    // redo and opening a hero rely on it: they replay the hero's actions on a sheet of their
    // own, reset this way, and copy the result into the live sheet this way (ReplaySheet). The
    // tools that explore the sheet's states resume from a saved state this way too.
    void RestoreRecord(ControlId id, const ControlState& record);

    // The controls whose record changed since the last call, each once, in the order of their
    // first change; a front end redraws exactly these.
    std::vector<ControlId> TakeChanged();
    // The same into `into`, whose room the model keeps for the next changes: a replay of many
    // actions then allocates nothing for them.
    void TakeChangedInto(std::vector<ControlId>& into);
    bool WindowChanged() const { return windowChanged_; }

private:
    struct Slot {
        HandlerFn fn = nullptr;
        std::size_t row = 0;
    };

    Slot& SlotOf(ControlId id, Event event);
    const Slot& SlotOf(ControlId id, Event event) const;
    void Run(std::string_view name, Event event, const Slot& slot);
    // Every write that changes a record passes here, so it is kept inline.
    void MarkChanged(ControlId id) {
        if (changed_[id.index]) return;
        changed_[id.index] = true;
        changedList_.push_back(id);
    }
    void SelectOption(ControlId id);

    const FormDef& def_;
    Platform& platform_;
    WindowState window_;
    std::vector<ControlState> controls_;
    std::vector<Slot> slots_;         // two per control: Click, Change
    std::vector<ControlId> options_;  // every option button, so a click scans only its kind
    Slot load_;
    std::unordered_map<std::string_view, ControlId> byName_;
    HandlerObserver* observer_ = nullptr;
    int depth_ = 0;
    std::vector<bool> changed_;
    std::vector<ControlId> changedList_;
    bool windowChanged_ = false;
};

}  // namespace model
