#include <benchmark/benchmark.h>

#include "HelpRefresh.h"
#include "ModelActions.h"
#include "SessionReplay.h"
#include "SheetCreation.h"

// The core alone, with no front end: every user action, the sheet's creation, a session and the
// controls' help.
int main(int argc, char** argv) {
    bench::RegisterModelActions();
    bench::RegisterSheetCreation();
    bench::RegisterSessionReplay();
    bench::RegisterHelpRefresh();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
