/*
 * Opens the program as far as the hero sheet with nothing drawn, so that code can click it by
 * name. The constructor starts the program and clicks the start-up dialog's button, which must
 * come first because every other member works on the Form2 window. Names become control ids on the
 * sheet, and an unknown name throws. Listing the player's controls and writing a replay script
 * need no session of their own.
 */
#include "SheetSession.h"

#include <stdexcept>

#include "forms/Form1.h"

namespace explore {

SheetSession::SheetSession() {
    program_.Start();
    program_.Click(forms::form1::Id("Command1"));
    if (!program_.Window(model::WindowId::Form2)) throw std::logic_error("the sheet did not open");
}

model::ControlId SheetSession::Id(std::string_view name) {
    const auto id = Sheet().Find(name);
    if (!id) throw std::invalid_argument("the sheet has no control " + std::string(name));
    return *id;
}

std::vector<model::ControlId> PlayerControls(const model::FormModel& sheet) {
    std::vector<model::ControlId> ids;
    for (std::size_t i = 0; i < sheet.Controls().size(); ++i) {
        const model::ControlState& c = sheet.Controls()[i];
        if (model::TakesClicks(c.Kind()) && c.Name() != "Command15") {
            // A control's position in Controls() is its id, so the index must count skipped
            // controls too.
            ids.push_back(model::ControlId{static_cast<std::uint16_t>(i)});
        }
    }
    return ids;
}

std::string ReplayScript(const std::vector<std::string>& clicks, const std::string& comment) {
    std::string script;
    std::size_t start = 0;
    while (start <= comment.size()) {
        const std::size_t end = std::min(comment.find('\n', start), comment.size());
        script += "# " + comment.substr(start, end - start) + "\n";
        start = end + 1;
    }
    script += "click Command1\n";  // the start-up dialog's "OK"
    for (const std::string& name : clicks) script += "click " + name + "\n";
    script += "state\n";
    return script;
}

}  // namespace explore
