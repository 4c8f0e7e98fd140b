// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCreation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "forms/Form2.h"
#include "model/FormModel.h"
#include "model/Platform.h"
#include "rules/Form2Rules.h"

namespace bench {

namespace {

// A platform that does nothing, for a window model built outside the program's shell.
class QuietPlatform final : public model::Platform {
public:
    void ShowWindow(model::WindowId) override {}
    void UnloadWindow(model::WindowId) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void EndProgram() override {}
};

// What the sheet's opening does to its model: every record from the window's table, every rule
// bound, and the Load handler run. Timed by hand so that discarding the model is not counted.
void Creation(benchmark::State& state) {
    QuietPlatform platform;
    std::optional<model::FormModel> form2;
    for (auto _ : state) {
        form2.reset();
        const auto start = std::chrono::steady_clock::now();
        form2.emplace(forms::form2::Definition(), platform);
        rules::BindForm2Rules(*form2);
        form2->Load();
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

}  // namespace

void RegisterSheetCreation() {
    benchmark::RegisterBenchmark("sheet/creation of the model", Creation)->UseManualTime();
}

}  // namespace bench
