// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a second build of the program's own main(), this makes the subject of the
// start-up benchmark: once the window in front has been shown and painted, it prints "painted"
// and ends the program. With VELDRANOX_BENCH_OPEN_SHEET=1 it first clicks the start-up dialog's
// "OK", so that the moment is the hero sheet's. The shipped program has none of it.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <string_view>

#include "FirstPaint.h"
#include "forms/StartupControls.h"
#include "ui/FormWindow.h"

namespace {

// Watches the windows as the program shows them; main() knows nothing of it.
class StartupProbe final : public QObject {
public:
    explicit StartupProbe(bool openSheet) : openSheet_(openSheet) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = dynamic_cast<ui::FormWindow*>(watched);
        if (!window || !window->Model()) return false;
        const std::string_view name = window->Model()->Window().Name();
        if (openSheet_ && name == "Form1") {
            // Queued, it runs as the event loop starts, before the window system's first
            // expose paints the dialog: the same moment as a click right after the start.
            auto* ok = dynamic_cast<QAbstractButton*>(
                window->ControlWidget(forms::form1::controls::kOpenSheet));
            if (ok) QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
        } else if (name == (openSheet_ ? "Form2" : "Form1")) {
            new bench::FirstPaint(*window);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    bool openSheet_;
};

// Runs inside QApplication's constructor, before main() creates any window.
void InstallStartupProbe() {
    QCoreApplication* application = QCoreApplication::instance();
    auto* probe =
        new StartupProbe(qEnvironmentVariable("VELDRANOX_BENCH_OPEN_SHEET") == QLatin1String("1"));
    probe->setParent(application);
    application->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStartupProbe)
