// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace model {

enum class WindowId { Form1, Form2 };

// What the rules need from the world outside the store. The program's shell implements it
// over whichever front end runs (the Qt windows, the headless driver); tests record it.
// Apart from rules::shell::Host because a rule asks for a window by name, and only the shell
// knows how to make one: its model, its rules bound, its Load run.
class Platform {
public:
    virtual ~Platform() = default;

    // Makes a window visible, creating its model first if it has none yet.
    virtual void ShowWindow(WindowId window) = 0;
    // Closes a window and discards its model once the running action has finished.
    virtual void UnloadWindow(WindowId window) = 0;
    // A modal message box with one OK button; returns when the user has closed it.
    virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
    // Ends the program at once; nothing is saved and no other handler runs.
    virtual void EndProgram() = 0;
};

}  // namespace model
