// Clicks on the sheet chosen by the fuzzer: each byte picks one of the controls that would take
// a click now ("QUITTER" aside), and every invariant of the sheet is checked after each click.
// A broken one stops the run with the clicks so far as a replayable script.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SheetSession.h"
#include "rules/SheetInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    explore::SheetSession session;
    model::FormModel& sheet = session.Sheet();
    const std::vector<model::ControlId> controls = explore::PlayerControls(sheet);
    std::vector<model::ControlId> clickable;
    std::vector<std::string> clicks;
    for (std::size_t i = 0; i < size; ++i) {
        clickable.clear();
        for (model::ControlId id : controls) {
            if (sheet.AcceptsClick(id)) clickable.push_back(id);
        }
        if (clickable.empty()) break;
        const model::ControlId id = clickable[data[i] % clickable.size()];
        session.Click(id);
        clicks.emplace_back(sheet[id].Name());
        if (const auto broken = rules::CheckSheet(sheet)) {
            std::fputs(explore::ReplayScript(clicks, broken->invariant + ": " + broken->detail)
                           .c_str(),
                       stderr);
            __builtin_trap();
        }
    }
    return 0;
}
