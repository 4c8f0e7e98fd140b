/*
 * Reads two environment switches and, when asked, clicks through the start-up dialog before
 * setting a FirstPaint on the window then in front.
 */
#include "app/StartupProbe.h"

#include <QAbstractButton>

#include "app/FirstPaint.h"
#include "forms/StartupControls.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace app {

namespace {

// Only "1" counts; unset, empty or "true" is off.
bool IsSet(const char* variable) {
    return qEnvironmentVariable(variable) == QLatin1String("1");
}

}  // namespace

void WatchStartup(ui::FrontEnd& front) {
    if (!IsSet("VELDRANOX_EXIT_WHEN_PAINTED")) return;
    ui::FormWindow* window = front.Window(model::WindowId::Form1);
    if (window && IsSet("VELDRANOX_BENCH_OPEN_SHEET")) {
        QWidget* ok = window->ControlWidget(forms::form1::controls::kOpenSheet);
        if (auto* button = qobject_cast<QAbstractButton*>(ok)) button->click();
        // Looked up anew after the click; if null, nothing is watched.
        window = front.Window(model::WindowId::Form2);
    }
    if (window) new FirstPaint(*window);
}

}  // namespace app
