#include "HelpRefresh.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/Form2.h"
#include "rules/ControlHelp.h"
#include "support/OpenSheet.h"

namespace bench {

namespace {

using forms::form2::Id;
using model::ControlId;

// Every control's spoken name, description and tooltip derived from the records, in a sheet
// brought to a state by `setUp` clicks; what a window then compares with what it shows is not
// counted, nor handing on the few texts that differ.
void Refresh(benchmark::State& state, const std::vector<ControlId>& setUp) {
    OpenSheet sheet;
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
    benchmark::RegisterBenchmark(("help/every control: " + name).c_str(),
                                 [setUp = std::move(setUp)](benchmark::State& state) {
                                     Refresh(state, setUp);
                                 })
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterHelpRefresh() {
    constexpr ControlId kConfirm = Id("Command1");
    Register("sheet as it opens", {});
    Register("race confirmed", {kConfirm});
    Register("attack panel open", {kConfirm, Id("Command13")});
}

}  // namespace bench
