// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace app {

// Where the program starts when it is given no hero: on the start-up dialog, or at once on a
// fresh sheet (--new), or there with the dialog that opens a hero file (--open), as the
// desktop entry's actions ask.
enum class StartPlace { Dialog, NewHero, OpenHero };

// What the program is asked to do on start.
struct StartRequest {
    StartPlace place = StartPlace::Dialog;
    std::string heroFile;  // a hero file to open at once, as the desktop passes it
    std::string code;      // or a hero's code to load at once
    // Then "En jeu" for that hero (--play), as the desktop entry's action "Jouer" asks; with
    // neither file nor code, the dialog that opens a hero comes first.
    bool play = false;
    bool help = false;
    std::string error;  // in French; the program then says it and ends
};

// Reads the arguments after the program's name: none, or one hero file (a path or a file://
// address), or --code and a hero's code, or --new, or --open, or --help; --play with a file,
// a code or alone. An option it does not know is an error, never a file's name; "--"
// ends the options.
StartRequest ParseCommandLine(std::span<char* const> args);

// The usage text, in French.
const char* Usage();

}  // namespace app
