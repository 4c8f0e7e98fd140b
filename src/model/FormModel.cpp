// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FormModel.h"

#include <stdexcept>
#include <string>

#include "model/Numbers.h"

namespace model {

namespace {

// Keeps one window's control records and runs the rules bound to them. A ControlId is an index
// into the record and changed-flag vectors, and SlotIndex turns it into a place in the handler
// table. A click enters through Click, which updates the control's own value and then calls Run;
// the rule writes back through the setters, and a caption written to a label may start a nested
// Change handler the same way. Writes that alter a record are noted by MarkChanged until
// TakeChanged or TakeChangedInto empties the list.
std::size_t SlotIndex(ControlId id, Event event) {
    // Control 3 has its Click slot at 6 and its Change slot at 7. Load would fall on the Click
    // slot, so Bind and HasHandler turn it away first.
    return id.index * 2u + (event == Event::Change ? 1u : 0u);
}

// Keeps the running-handler count right even if a handler throws.
class Depth {
public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& depth_;
};

}  // namespace

// The model keeps references to both arguments, and its records point into the definition's
// controls, so both must outlive it.
FormModel::FormModel(const FormDef& def, Platform& platform)
    : def_(def), platform_(platform), changed_(def.controls.size(), false) {
    // Keeps each index below kNoContainer, so that no real frame can be mistaken for "no
    // container" and the 16-bit casts lose nothing.
    if (def.controls.size() >= kNoContainer) throw std::length_error("too many controls");
    window_.def = &def_.window;
    window_.rect = def_.window.client;
    controls_.reserve(def.controls.size());
    byName_.reserve(def.controls.size());
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const ControlDef& c = def.controls[i];
        if (!byName_.emplace(c.name, ControlId{static_cast<std::uint16_t>(i)}).second) {
            throw std::invalid_argument("duplicate control name: " + std::string(c.name));
        }
        controls_.push_back(ControlState{&c, kNoContainer, std::string(c.caption), c.enabled,
                                         c.visible, c.value, c.foreColor});
    }
    // A second pass, because a control may be listed before the frame that holds it; by now every
    // name can be found.
    for (ControlState& c : controls_) {
        if (c.def->container.empty()) continue;
        const auto frame = Find(c.def->container);
        if (!frame || (*this)[*frame].Kind() != ControlKind::Frame) {
            throw std::invalid_argument("control " + std::string(c.Name()) +
                                        " is held by no frame named " +
                                        std::string(c.def->container));
        }
        c.container = frame->index;
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].Kind() == ControlKind::OptionButton) {
            options_.push_back(ControlId{static_cast<std::uint16_t>(i)});
        }
    }
    slots_.resize(controls_.size() * 2);
}

std::optional<ControlId> FormModel::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

// Returns null for a control that no frame holds. The pointer stays good for the model's life,
// since controls_ does not grow after construction.
const ControlState* FormModel::Container(ControlId id) const {
    const ControlState& c = controls_[id.index];
    return c.HasContainer() ? &controls_[c.container] : nullptr;
}

double FormModel::CaptionValue(ControlId id) const {
    return ParseCaptionNumber(controls_[id.index].caption);
}

void FormModel::SetCaption(ControlId id, std::string_view text) {
    ControlState& c = controls_[id.index];
    // Equal text marks nothing and runs nothing, so handlers that write to each other's labels
    // come to rest once the texts stop changing.
    if (c.caption == text) return;
    c.caption.assign(text);
    MarkChanged(id);
    // The nested handler runs before this write returns, and only because the text changed.
    if (c.Kind() == ControlKind::Label) {
        const Slot& slot = SlotOf(id, Event::Change);
        if (slot.fn) Run(c.Name(), Event::Change, slot);
    }
}

void FormModel::SetCaptionValue(ControlId id, double x) {
    char room[kCaptionNumberRoom];
    // The text is a view into room, which SetCaption copies before this returns. A value of 2.5 is
    // stored as "3".
    SetCaption(id, FormatCaptionNumber(x, room));
}

void FormModel::SetEnabled(ControlId id, bool enabled) {
    ControlState& c = controls_[id.index];
    if (c.enabled != enabled) MarkChanged(id);
    c.enabled = enabled;
}

void FormModel::SetVisible(ControlId id, bool visible) {
    ControlState& c = controls_[id.index];
    if (c.visible != visible) MarkChanged(id);
    c.visible = visible;
}

void FormModel::SetForeColor(ControlId id, Colour colour) {
    ControlState& c = controls_[id.index];
    // An unset colour differs from every set one, so a first write of black still counts as a
    // change.
    if (c.foreColor != colour) MarkChanged(id);
    c.foreColor = colour;
}

void FormModel::SetWindowRect(Rect outer) {
    window_.rect = outer;
    window_.rectIsOuter = true;
    // Set without comparing, so writing the same rectangle again also reports a change.
    windowChanged_ = true;
}

// Change fits labels alone and Click the kinds that take clicks; Load is refused here and goes
// through BindLoad. An index out of range throws from at(), and a second binding of the same event
// replaces the first.
void FormModel::Bind(ControlId id, Event event, HandlerFn handler, std::size_t row) {
    const ControlKind kind = controls_.at(id.index).Kind();
    const bool fits = event == Event::Change ? kind == ControlKind::Label
                                             : event == Event::Click && TakesClicks(kind);
    if (!fits) {
        throw std::invalid_argument("control " + std::string(controls_[id.index].Name()) +
                                    " takes no " + std::string(EventName(event)) + " handler");
    }
    SlotOf(id, event) = Slot{handler, row};
}

void FormModel::BindLoad(HandlerFn handler) { load_ = Slot{handler, 0}; }

bool FormModel::HasHandler(ControlId id, Event event) const {
    if (event == Event::Load) return false;
    return SlotOf(id, event).fn != nullptr;
}

void FormModel::Load() {
    if (load_.fn) Run(window_.Name(), Event::Load, load_);
    // Set after the handler, so a Load handler that throws does not make the window visible.
    window_.visible = true;
}

bool FormModel::AcceptsClick(ControlId id) const {
    // Refuses clicks that arrive while a handler waits, for instance on a modal message. Nested
    // Change handlers are unaffected, as SetCaption calls Run directly.
    if (depth_ > 0) return false;
    const ControlState& c = controls_[id.index];
    if (!TakesClicks(c.Kind()) || !c.enabled || !c.visible) return false;
    const ControlState* frame = Container(id);
    return !frame || (frame->enabled && frame->visible);
}

bool FormModel::Click(ControlId id) {
    if (!AcceptsClick(id)) return false;
    ControlState& c = controls_[id.index];
    // The new value is stored before the handler runs, so the rule reads the state after the
    // click. An option already selected changes nothing, yet its handler still runs.
    if (c.Kind() == ControlKind::CheckBox) {
        c.value = c.value ? 0 : 1;
        MarkChanged(id);
    } else if (c.Kind() == ControlKind::OptionButton) {
        SelectOption(id);
    }
    const Slot& slot = SlotOf(id, Event::Click);
    if (slot.fn) Run(c.Name(), Event::Click, slot);
    return true;
}

void FormModel::RestoreRecord(ControlId id, const ControlState& from) {
    if (depth_ > 0) throw std::logic_error("a record restored while a handler runs");
    ControlState& to = controls_.at(id.index);
    // Definitions are compared by address, so a record taken from another model fits only if both
    // were built over the same FormDef.
    if (from.def != to.def) throw std::invalid_argument("a record of another control");
    if (SameFields(to, from)) return;
    to.caption = from.caption;
    to.enabled = from.enabled;
    to.visible = from.visible;
    to.value = from.value;
    to.foreColor = from.foreColor;
    MarkChanged(id);
}

std::vector<ControlId> FormModel::TakeChanged() {
    std::vector<ControlId> taken;
    taken.swap(changedList_);
    for (ControlId id : taken) changed_[id.index] = false;
    // The window's flag is cleared along with the list, so WindowChanged has to be read before
    // taking the changes.
    windowChanged_ = false;
    return taken;
}

void FormModel::TakeChangedInto(std::vector<ControlId>& into) {
    into.clear();
    into.swap(changedList_);
    for (ControlId id : into) changed_[id.index] = false;
    windowChanged_ = false;
}

FormModel::Slot& FormModel::SlotOf(ControlId id, Event event) {
    return slots_[SlotIndex(id, event)];
}

const FormModel::Slot& FormModel::SlotOf(ControlId id, Event event) const {
    return slots_[SlotIndex(id, event)];
}

void FormModel::Run(std::string_view name, Event event, const Slot& slot) {
    // A copy, so that a handler or observer that rebinds this slot does not alter the call under
    // way.
    const Slot call = slot;
    if (observer_) observer_->HandlerStarted(name, event);
    Depth depth(depth_);
    call.fn(*this, call.row);
}

void FormModel::SelectOption(ControlId id) {
    // The options that share a frame form one group, in which exactly one is selected.
    const std::uint16_t group = controls_[id.index].container;
    for (ControlId option : options_) {
        ControlState& other = controls_[option.index];
        // Options outside any frame share kNoContainer and so form a group too. If option 5 is
        // selected and 6 of the same group is clicked, 5 drops to 0 and 6 rises to 1; only these
        // two are marked.
        if (other.container != group) continue;
        const int value = option == id ? 1 : 0;
        if (other.value != value) MarkChanged(option);
        other.value = value;
    }
}

}  // namespace model
