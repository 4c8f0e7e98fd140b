#include "app/StartupProbe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "forms/Form1.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace app {

namespace {

bool IsSet(const char* variable) {
    return qEnvironmentVariable(variable) == QLatin1String("1");
}

// Ends the program after the first paint of one window. The window's own paint comes before its
// children's, so the end waits until the event that painted it is done.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void WatchStartup(ui::FrontEnd& front) {
    if (!IsSet("VELDRANOX_EXIT_WHEN_PAINTED")) return;
    ui::FormWindow* window = front.Window(model::WindowId::Form1);
    if (window && IsSet("VELDRANOX_BENCH_OPEN_SHEET")) {
        QWidget* ok = window->ControlWidget(forms::form1::Id("Command1"));
        if (auto* button = qobject_cast<QAbstractButton*>(ok)) button->click();
        window = front.Window(model::WindowId::Form2);
    }
    if (window) new FirstPaint(*window);
}

}  // namespace app
