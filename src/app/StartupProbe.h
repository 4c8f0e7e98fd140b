#pragma once

namespace ui {
class FrontEnd;
}

namespace app {

// For the start-up benchmark alone (docs/performance.md); does nothing unless
// VELDRANOX_EXIT_WHEN_PAINTED=1. Then, once the window in front has been shown and painted, the
// program prints "painted" and ends; with VELDRANOX_BENCH_OPEN_SHEET=1 as well, it first clicks
// "OK" on the start-up dialog, so that the moment is the hero sheet's.
void WatchStartup(ui::FrontEnd& front);

}  // namespace app
