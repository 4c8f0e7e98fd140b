// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;

namespace app {

// The program's windows need a graphical session. Qt, left alone, prints its own English
// message and aborts when it cannot reach one; the program instead says in French what is
// missing and how to run without a screen, and exits with status 1.
//
// Builds the application, or ends the program with that message: at once when the platform
// that Qt would use obviously lacks its display (xcb without DISPLAY), or when Qt fails to
// start the platform (an unknown platform name, a display that does not answer).
std::unique_ptr<QApplication> OpenGraphicalSession(int& argc, char** argv);

}  // namespace app
