// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "HelpRefresh.h"
#include "HeroKeeping.h"
#include "ModelActions.h"
#include "SessionReplay.h"
#include "SheetCreation.h"

// The core alone, with no front end: every user action, the sheet's creation, a session, the
// controls' help and the keeping of a hero.
int main(int argc, char** argv) {
    bench::RegisterModelActions();
    bench::RegisterSheetCreation();
    bench::RegisterSessionReplay();
    bench::RegisterHelpRefresh();
    bench::RegisterHeroKeeping();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
