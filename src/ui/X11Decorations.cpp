// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/X11Decorations.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {

namespace {

// The Motif window manager hints, as every X11 window manager still reads them.
constexpr std::uint32_t kHintFunctions = 1u << 0;
// The two hint bits mark which of the later fields count: without them the functions and
// decorations would be ignored.
constexpr std::uint32_t kHintDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

}  // namespace

void KeepOnlyTitleAndBorder(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;

    static constexpr char kAtom[] = "_MOTIF_WM_HINTS";
    // The length leaves out the closing NUL: 15 of the array's 16 bytes. The 0 before it has the
    // server create the atom if it does not exist yet. The reply is allocated by xcb and freed
    // below.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kAtom - 1, kAtom), nullptr);
    if (!atom) return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{kHintFunctions | kHintDecorations, kFunctionMove,
                                             kDecorationBorder | kDecorationTitle, 0, 0};
    // The property's type is the same atom as its name, and its five 32-bit items start with 3, 4
    // and 10. Calling winId() creates the native window if there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    std::free(atom);
    // xcb buffers requests, so the change is sent now rather than with some later one.
    xcb_flush(connection);
}

}  // namespace ui
