// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace app {

// `veldranox --export FORMAT OUT HERO...` writes the heroes, each a hero file or a hero's
// code, as FORMAT (texte, json or foundry) into OUT, or to standard output for "-", and ends,
// with no window and no display. OUT must end as the format's files do, and a file already
// there is replaced only when it is an earlier export of the format. Returns the exit status
// when the command line asks for that: 0 once written, 1 after saying why not on standard
// error, with nothing written. Returns nothing when the program is to start as usual.
std::optional<int> RunExportCommand(int argc, char** argv);

}  // namespace app
