#pragma once

class QApplication;

namespace ui {

// The look that the windows are measured in: Fusion with its own palette, whatever the desktop,
// and the stand-in of the windows' default font for whatever Qt draws by itself (the message box).
// The program ends when a rule ends it, not when its last window goes.
void ConfigureApplication(QApplication& app);

}  // namespace ui
