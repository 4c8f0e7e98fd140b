// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/X11Decorations.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

// The Motif window manager hints, as every X11 window manager still reads them.
constexpr std::uint32_t kHintFunctions = 1u << 0;
// The flags word says which later fields count: bit 0 the functions, bit 1 the decorations.
// Without its bit a field is ignored, whatever it holds.
constexpr std::uint32_t kHintDecorations = 1u << 1;
// Bit 0 of the functions field, which would turn the list into one of exceptions, stays clear, so
// naming the move grants the move alone.
constexpr std::uint32_t kFunctionMove = 1u << 2;
// Border is 2 and title is 8: the dialog starts with 10 and falls back to 2.
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

// Each call waits for the server's reply. The 0 asks for the name to be created if it is new, so
// XCB_ATOM_NONE means that the request failed, not that the name is unknown.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // The reply is the caller's to free, so the atom is copied out first.
    std::free(reply);
    return atom;
}

// Replaces the property's whole list: atoms it held before and that are not in `names` are lost.
void SetAtoms(xcb_connection_t* connection, xcb_window_t window, std::string_view property,
              std::initializer_list<std::string_view> names) {
    std::vector<xcb_atom_t> atoms;
    for (std::string_view name : names) atoms.push_back(Atom(connection, name));
    // The length counts 32-bit items, not bytes: two names give 2.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, property),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

// Writes all five fields each time, so a second call with the border alone removes the title and
// still grants only moving.
void SetMotifHints(xcb_connection_t* connection, xcb_window_t window, std::uint32_t decorations) {
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{kHintFunctions | kHintDecorations, kFunctionMove,
                                             decorations, 0, 0};
    // The property's type is its own atom, not XCB_ATOM_CARDINAL.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, hints.size(),
                        hints.data());
}

// Whether the window manager allows `window` to be closed, minimised or maximised, by what
// it published last; false while it has published nothing.
bool AllowsButtons(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t allowed) {
    // Reads from the start, at most 64 items of 32 bits, and leaves the property in place.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, allowed, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (!reply) return false;
    // Points into the reply, which therefore has to live until the loop is over.
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes are 3 atoms. An absent property has length 0, so the loop
    // does not run and the answer is false.
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    const std::array<xcb_atom_t, 4> buttons{Atom(connection, "_NET_WM_ACTION_CLOSE"),
                                            Atom(connection, "_NET_WM_ACTION_MINIMIZE"),
                                            Atom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"),
                                            Atom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")};
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        for (xcb_atom_t button : buttons) found = found || atoms[i] == button;
    }
    std::free(reply);
    return found;
}

// Follows what the window manager says it allows the dialog, and takes the title away the first
// time that is more than moving it. What it says before it maps the window does not count:
// metacity first allows closing and minimising, and takes them away once it has read the
// hints. Lives as long as its window.
class AllowedActionsWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // The window is the QObject parent and deletes the watch with itself; the filter's base
    // destructor then takes it off the application.
    AllowedActionsWatch(QWidget& window, xcb_connection_t* connection, xcb_window_t id)
        : QObject(&window),
          connection_(connection),
          window_(id),
          allowed_(Atom(connection, "_NET_WM_ALLOWED_ACTIONS")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Returns false on every path, so Qt still handles each event that is looked at here.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (done_ || type != QByteArrayLiteral("xcb_generic_event_t")) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client; masked off, the type compares
        // equal either way.
        switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                // The filter sees the events of all the application's windows.
                if (static_cast<const xcb_map_notify_event_t*>(message)->window != window_) break;
                mapped_ = true;
                // The list may have been written before the mapping, with no later change to
                // announce it, so it is read once here.
                Check();
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
                if (mapped_ && change->window == window_ && change->atom == allowed_) Check();
                break;
            }
            default: break;
        }
        return false;
    }

private:
    void Check() {
        if (!AllowsButtons(connection_, window_, allowed_)) return;
        // Final: later events are skipped, and the title does not come back if the window manager
        // changes its list again.
        done_ = true;
        SetMotifHints(connection_, window_, kDecorationBorder);
        // xcb only queues the change; without the flush it could wait until something else is
        // sent.
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t allowed_;
    bool mapped_ = false;
    bool done_ = false;
};

}  // namespace

void KeepOnlyTitleAndBorder(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // Null when the application does not run on X11, hence the test before the connection is
    // taken.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // winId() creates the native window if there is none yet, so the properties have something to
    // be written on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    SetAtoms(connection, id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
    // Writing the state directly works only before mapping; for a mapped window the window manager
    // expects a client message instead.
    SetAtoms(connection, id, "_NET_WM_STATE",
             {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    SetMotifHints(connection, id, kDecorationBorder | kDecorationTitle);
    // Owned by the window through its parent. It has to be installed before the window is mapped,
    // or it would miss the event that sets mapped_.
    new AllowedActionsWatch(window, connection, id);
    xcb_flush(connection);
}

}  // namespace ui
