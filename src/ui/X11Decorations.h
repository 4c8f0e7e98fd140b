// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Under an X11 window manager, the start-up dialog as a fixed dialog: a title and a border,
// no close, minimise or maximise button, no window menu, none of those functions behind the
// keyboard either, and no entry in the task bar. No set of Qt's window flags says this: for a
// title without buttons Qt asks for moving and resizing and says nothing of the decorations,
// and its dialogs and tool windows are made transient for a window that no window manager
// manages (metacity calls it invalid, and gives a tool window no focus as it opens). So the
// window stays a plain window for Qt, and its type (a dialog), its state (out of the task bar
// and the pager) and its Motif hints are written here, once its native window exists and before
// it is mapped.
// A window manager that reads the hints and still allows the dialog to be closed or minimised
// (openbox keeps its close button and its minimise button whenever a window has a title) would
// draw buttons that do nothing: once it has said what it allows, the title goes too, and the
// dialog keeps its border alone. Does nothing on another platform.
void KeepOnlyTitleAndBorder(QWidget& window);

}  // namespace ui
