#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "rules/shell/Program.h"

namespace testing_support {

// A recording front end: what the program showed, in order, and every handler start.
class RecordingHost final : public rules::shell::Host, public model::HandlerObserver {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    void WindowShown(model::FormModel& window) override;
    void WindowUnloaded(model::FormModel& window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void ProgramEnded() override;
    void HandlerStarted(std::string_view control, model::Event event) override;

    std::vector<std::string> events;    // "show Form2", "unload Form1", "message Troll", "end"
    std::vector<std::string> handlers;  // "Label12.Change", in the order they started
    std::vector<Message> messages;
};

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
void PrintTo(const ControlSnapshot& record, std::ostream* out);

// The first invariant of the sheet that is broken, as "name: values"; empty when all hold.
std::string BrokenInvariant(const model::FormModel& form2);

// The hero sheet, opened as the player opens it: the start-up dialog, then its "OK".
class Sheet {
public:
    Sheet();

    model::FormModel& Model() { return *program.Window(model::WindowId::Form2); }
    model::ControlId Id(std::string_view name);

    // A user click by the delivery rule; returns whether it was taken.
    bool Click(std::string_view name);
    void ClickTimes(std::string_view name, int times);
    // Selects the race of option `option` and confirms it.
    void ConfirmRace(std::string_view option);

    const std::string& Caption(std::string_view name);
    double Number(std::string_view name);
    bool Enabled(std::string_view name);
    bool Visible(std::string_view name);
    int Value(std::string_view name);
    // Starts recording handler starts afresh; returns what was recorded since the last call.
    std::vector<std::string> TakeHandlers();
    std::vector<ControlSnapshot> Snapshot() { return SnapshotOf(Model()); }

    RecordingHost host;
    rules::shell::Program program{host};
};

}  // namespace testing_support
