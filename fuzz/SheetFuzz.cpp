// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the sheet chosen by the fuzzer: each byte picks one of the controls that would take
// a click now ("QUITTER" aside), and every invariant of the sheet is checked after each click.
// A broken one stops the run with the clicks so far as a replayable script.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "rules/SheetInvariants.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    session::Sheet opened(session::Recording::Off);
    model::FormModel& sheet = opened.Model();
    // The bytes choose, not the seed: the clicker only says what is on offer.
    session::RandomClicker clicker(0);
    std::vector<std::string> clicks;
    for (std::size_t i = 0; i < size; ++i) {
        const auto id = clicker.Pick(sheet, data[i]);
        if (!id) break;
        opened.Click(*id);
        clicks.emplace_back(sheet[*id].Name());
        if (const auto broken = rules::CheckSheet(sheet)) {
            std::fputs(
                explore::ReplayScript(clicks, broken->invariant + ": " + broken->detail).c_str(),
                stderr);
            __builtin_trap();
        }
    }
    return 0;
}
