// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "rules/shell/Program.h"

namespace session {

// A front end that draws nothing and answers every message box at once. Unless told to stay
// silent, it records what the program showed, in order, and every handler start.
class RecordingHost final : public rules::shell::Host, public model::HandlerObserver {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    explicit RecordingHost(bool recording = true) : recording_(recording) {}
    bool Recording() const { return recording_; }

    void WindowShown(model::FormModel& window) override;
    void WindowUnloaded(model::FormModel& window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void ProgramEnded() override;
    void HandlerStarted(std::string_view control, model::Event event) override;

    std::vector<std::string> events;    // "show Form2", "unload Form1", "message Troll", "end"
    std::vector<std::string> handlers;  // "Label12.Change", in the order they started
    std::vector<Message> messages;

private:
    bool recording_;
};

// What the host records as a handler of the sheet's control starts: "Label12.Change".
std::string Clicked(model::ControlId control);
std::string Changed(model::ControlId control);

// Every control's record, comparable as a whole.
struct ControlSnapshot {
    std::string name;
    std::string caption;
    bool enabled;
    bool visible;
    int value;
    std::optional<model::Colour> foreColor;
    friend bool operator==(const ControlSnapshot&, const ControlSnapshot&) = default;
};
std::vector<ControlSnapshot> SnapshotOf(const model::FormModel& window);
std::ostream& operator<<(std::ostream& out, const ControlSnapshot& record);

// The first invariant of the sheet that is broken, as "name: values"; empty when all hold.
std::string BrokenInvariant(const model::FormModel& form2);

// Whether the host keeps what the program shows. A tool that clicks millions of times, or a
// benchmark that times a click, keeps nothing: a record would grow with every Troll refused.
enum class Recording { On, Off };

// The hero sheet, opened as the player opens it: the start-up dialog, then its "OK".
class Sheet {
public:
    explicit Sheet(Recording recording = Recording::On);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    model::FormModel& Model() { return *program.Window(model::WindowId::Form2); }
    // Throws std::invalid_argument for a name that the sheet does not have.
    model::ControlId Id(std::string_view name);

    // A user click by the delivery rule; returns whether it was taken.
    bool Click(model::ControlId id) { return program.Click(id); }
    bool Click(std::string_view name) { return Click(Id(name)); }
    void ClickTimes(model::ControlId id, int times);
    void ClickTimes(std::string_view name, int times) { ClickTimes(Id(name), times); }
    // Selects the race of option `option` and confirms it.
    void ConfirmRace(model::ControlId option);
    void ConfirmRace(std::string_view option) { ConfirmRace(Id(option)); }

    // By the control's id, as the code names it; by its name, as the window's table and the
    // driver do.
    const std::string& Caption(model::ControlId id) { return Model()[id].caption; }
    double Number(model::ControlId id) { return Model().CaptionValue(id); }
    bool Enabled(model::ControlId id) { return Model()[id].enabled; }
    bool Visible(model::ControlId id) { return Model()[id].visible; }
    int Value(model::ControlId id) { return Model()[id].value; }
    const std::string& Caption(std::string_view name) { return Caption(Id(name)); }
    double Number(std::string_view name) { return Number(Id(name)); }
    bool Enabled(std::string_view name) { return Enabled(Id(name)); }
    bool Visible(std::string_view name) { return Visible(Id(name)); }
    int Value(std::string_view name) { return Value(Id(name)); }
    // Returns the handler starts recorded since the sheet opened or since the last call.
    std::vector<std::string> TakeHandlers();
    std::vector<ControlSnapshot> Snapshot() { return SnapshotOf(Model()); }

    RecordingHost host;
    rules::shell::Program program{host};
};

}  // namespace session
