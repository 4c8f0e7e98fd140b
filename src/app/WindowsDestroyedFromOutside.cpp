// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowsDestroyedFromOutside.h"

#include <xcb/xproto.h>

#include <QApplication>
#include <QByteArray>
#include <QMetaObject>
#include <QWidget>

#include "forms/StartupControls.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace app {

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
        if (!shown || shown->internalWinId() != window) continue;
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
        if (top->internalWinId() == window && !dynamic_cast<ui::FormWindow*>(top)) top->close();
    }
}

}  // namespace app
