// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/DialogFit.h"
#include "ui/FormWindow.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

// A window the keeper looks after: a top-level window or dialog of Qt's or ours, not a menu,
// a tool tip or a window of records.
bool Kept(const QWidget& w) {
    if (!w.isWindow() || dynamic_cast<const FormWindow*>(&w)) return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

class ScreenKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!Kept(*w)) return false;
        // Sized before the dialog centres itself on its parent, which keeps it on the screen;
        // and once more when the window has shown, since a message box sets its size as it
        // shows and a window manager may place it anywhere.
        KeepWithinScreen(*w, false);
        QTimer::singleShot(0, w, [w = QPointer<QWidget>(w)] {
            if (w && w->isVisible()) KeepWithinScreen(*w, true);
        });
        return false;
    }
};

}  // namespace

void KeepWithinScreen(QWidget& window, bool move) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame, once the window manager has put one; room for one before.
    const QRect frame = window.frameGeometry();
    const QSize decoration = frame.size() != window.size() ? frame.size() - window.size()
                                                           : kDecorationRoom;
    const QSize room = (area.size() - decoration).expandedTo(QSize(1, 1));
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);
    if (!move) return;
    const QRect fitted = FitInto(QRect(window.frameGeometry().topLeft(), size + decoration), area);
    if (fitted.topLeft() != window.frameGeometry().topLeft()) window.move(fitted.topLeft());
}

void InstallScreenKeeper() {
    static ScreenKeeper* const keeper = [] {
        auto* k = new ScreenKeeper(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    (void)keeper;
}

}  // namespace ui
