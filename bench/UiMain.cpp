// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>

#include "KeptHeroes.h"
#include "LongHistory.h"
#include "PartyPrint.h"
#include "WidgetRedraw.h"
#include "ui/Application.h"

// The Qt windows, drawn off screen unless told otherwise: a user action with its redraw; and
// the party's PDF.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::ConfigureApplication(app);
    bench::RegisterWidgetRedraw();
    bench::RegisterPartyPrint();
    bench::RegisterLongHistory();
    bench::RegisterKeptHeroes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
