// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Sheet.h"

#include <stdexcept>

#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "rules/SheetInvariants.h"

namespace session {

// Opens the hero sheet through the start-up dialog, drives it with clicks and turns its state into
// records that can be compared or printed. The Sheet constructor starts the program with a host
// that, when recording, appends windows, messages and handler starts to its lists. Callers then
// click by id or name and collect what happened through TakeHandlers or SnapshotOf. Clicked and
// Changed build the same "name.Event" strings as the host's handler list, so the two compare
// directly.
void RecordingHost::WindowShown(model::FormModel& window) {
    if (recording_) events.push_back("show " + std::string(window.Window().Name()));
}

void RecordingHost::WindowUnloaded(model::FormModel& window) {
    if (recording_) events.push_back("unload " + std::string(window.Window().Name()));
}

void RecordingHost::ShowMessage(std::string_view title, std::string_view text) {
    if (!recording_) return;
    // The event list gets only the title; the text goes to `messages`.
    events.push_back("message " + std::string(title));
    messages.push_back({std::string(title), std::string(text)});
}

void RecordingHost::ProgramEnded() {
    if (recording_) events.push_back("end");
}

void RecordingHost::HandlerStarted(std::string_view control, model::Event event) {
    if (recording_) {
        handlers.push_back(std::string(control) + "." + std::string(model::EventName(event)));
    }
}

std::string Clicked(model::ControlId control) {
    return std::string(forms::form2::controls::NameOf(control)) + ".Click";
}

std::string Changed(model::ControlId control) {
    return std::string(forms::form2::controls::NameOf(control)) + ".Change";
}

std::vector<ControlSnapshot> SnapshotOf(const model::FormModel& window) {
    std::vector<ControlSnapshot> records;
    for (const model::ControlState& c : window.Controls()) {
        records.push_back(
            {std::string(c.Name()), c.caption, c.enabled, c.visible, c.value, c.foreColor});
    }
    return records;
}

std::ostream& operator<<(std::ostream& out, const ControlSnapshot& r) {
    return out << r.name << "{\"" << r.caption << "\" enabled " << r.enabled << " visible "
               << r.visible << " value " << r.value << "}";
}

std::string BrokenInvariant(const model::FormModel& form2) {
    const auto broken = rules::CheckSheet(form2);
    return broken ? broken->invariant + ": " + broken->detail : std::string();
}

Sheet::Sheet(Recording recording) : host(recording == Recording::On) {
    // Watching every handler costs a string for each: only a recording sheet watches.
    if (host.Recording()) program.SetObserver(&host);
    program.Start();
    program.Click(forms::form1::controls::kOpenSheet);
    // Model() dereferences this window without a test, so a sheet that failed to open must stop
    // here.
    if (!program.Window(model::WindowId::Form2)) throw std::logic_error("the sheet did not open");
    // Drops the handlers that ran while opening, so the first TakeHandlers begins with the
    // caller's own clicks; `events` and `messages` keep the opening.
    host.handlers.clear();
}

model::ControlId Sheet::Id(std::string_view name) {
    const auto id = Model().Find(name);
    if (!id) throw std::invalid_argument("the sheet has no control " + std::string(name));
    return *id;
}

void Sheet::ClickTimes(model::ControlId id, int times) {
    // A refused click still counts as one of the `times`, since its result is not looked at.
    for (int i = 0; i < times; ++i) Click(id);
}

void Sheet::ConfirmRace(model::ControlId option) {
    Click(option);
    Click(forms::form2::controls::kConfirmRace);
}

std::vector<std::string> Sheet::TakeHandlers() {
    std::vector<std::string> taken;
    // The swap leaves the host's list empty, so each handler start is handed out once.
    taken.swap(host.handlers);
    return taken;
}

}  // namespace session
