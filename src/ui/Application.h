// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QPalette;

namespace ui {

// The look that the windows are measured in: Fusion with its own palette, whatever the desktop,
// and the stand-in of the windows' default font for whatever Qt draws by itself (the message box).
// Qt's own texts come in French. The program ends when a rule ends it, not when its last window
// goes.
void ConfigureApplication(QApplication& app);

// The program's palette: Fusion's own colours, every role of every group set, so that none
// follows the desktop's (a dark theme would put the sheet's blue names on a dark grey).
QPalette OwnPalette();

// Qt's own texts that the program can show (a message box's buttons, the context menus) in
// French, from Debian's translations of Qt (qt6-translations-l10n), whatever the desktop's
// language: every text of the program is French, with its spacing mended (QtTextsInFrench).
// Returns whether the translations were found; without them those texts stay in English.
bool InstallFrenchQtTexts(QApplication& app);

}  // namespace ui
