// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpRefresh.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/ControlHelp.h"
#include "session/Sheet.h"

namespace bench {

namespace {

namespace sheet = forms::form2::controls;
using model::ControlId;

// Every control's spoken name, description and tooltip derived from the records, in a sheet
// brought to a state by `setUp` clicks; what a window then compares with what it shows is not
// counted, nor handing on the few texts that differ.
void Refresh(benchmark::State& state, const std::vector<ControlId>& setUp) {
    session::Sheet sheet(session::Recording::Off);
    for (ControlId id : setUp) {
        if (!sheet.Click(id)) {
            state.SkipWithError("the sheet refused a click that sets it up");
            return;
        }
    }
    const model::FormModel& m = sheet.Model();
    const std::size_t controls = m.Controls().size();
    for (auto _ : state) {
        for (std::size_t i = 0; i < controls; ++i) {
            rules::ControlHelp help = rules::HelpFor(m, ControlId{static_cast<std::uint16_t>(i)});
            benchmark::DoNotOptimize(help);
        }
    }
    state.counters["controls"] = static_cast<double>(controls);
}

void Register(const std::string& name, std::vector<ControlId> setUp) {
    benchmark::RegisterBenchmark(
        ("help/every control: " + name).c_str(),
        [setUp = std::move(setUp)](benchmark::State& state) { Refresh(state, setUp); })
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterHelpRefresh() {
    Register("sheet as it opens", {});
    Register("race confirmed", {sheet::kConfirmRace});
    Register("attack panel open", {sheet::kConfirmRace, sheet::kAttack});
}

}  // namespace bench
