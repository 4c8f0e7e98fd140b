// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace app {

// `veldranox --pdf HERO.veldranox OUT.pdf` writes the hero's page as a PDF and ends, with no
// window and no display; `veldranox --pdf OUT.pdf HERO...` writes the party's page and then
// every hero's, each HERO a hero file or a hero's code. Returns the exit status when the command line asks for that: 0 once
// the PDF is written, 1 after saying why not on standard error. Returns nothing when the
// program is to start as usual.
std::optional<int> RunPdfCommand(int argc, char** argv);

}  // namespace app
