// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowsDestroyedFromOutside.h"

#include <xcb/xproto.h>

#include <QApplication>
#include <QByteArray>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include "forms/StartupControls.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace app {

namespace {

// The X window that stands for the widget now. Qt destroys a window of its own and makes
// another when it shows some of them (a tooltip, each time it appears), and the widget's
// internalWinId() keeps naming the old one: news of that destruction is no one's doing but
// Qt's, and taken as one from outside it closed every tooltip as it appeared.
unsigned long CurrentWindow(const QWidget& widget) {
    const QWindow* window = widget.windowHandle();
    return window && window->handle() ? static_cast<unsigned long>(window->winId()) : 0;
}

}  // namespace

bool WindowsDestroyedFromOutside::nativeEventFilter(const QByteArray& eventType, void* message,
                                                    qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const unsigned long window = destroyed->window;
    // Acted on once Qt is done with the event that brought the news.
    QMetaObject::invokeMethod(
        qApp, [this, window] { Destroyed(window); }, Qt::QueuedConnection);
    return false;
}

void WindowsDestroyedFromOutside::Destroyed(unsigned long window) {
    rules::shell::Program& program = front_.Program();
    if (program.Ended()) return;
    for (const model::WindowId id : {model::WindowId::Form2, model::WindowId::Form1}) {
        const ui::FormWindow* shown = front_.Window(id);
        if (!shown || CurrentWindow(*shown) != window) continue;
        if (program.Window(id) != program.Front()) return;
        if (id == model::WindowId::Form2) {
            program.CloseFront();
        } else {
            program.Click(forms::form1::controls::kQuit);
        }
        return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // A message box: closing it is answering it with its one button.
        if (CurrentWindow(*top) == window && !dynamic_cast<ui::FormWindow*>(top)) top->close();
    }
}

}  // namespace app
