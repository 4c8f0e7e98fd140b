// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

namespace ui {
class FrontEnd;
}

namespace app {

// A window of the program destroyed from outside (`xdotool windowclose`, a dying window
// manager) would leave the program running with no window, for good. It is taken instead as
// the user's own way out of that window: the sheet as closed by its title bar, the start-up
// dialog, which has none, as its "QUITTER", a message box as answered. Only X11 destroys a
// client's window under it; on other platforms this never fires.
class WindowsDestroyedFromOutside final : public QAbstractNativeEventFilter {
public:
    explicit WindowsDestroyedFromOutside(ui::FrontEnd& front) : front_(front) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Destroyed(unsigned long window);

    ui::FrontEnd& front_;
};

}  // namespace app
