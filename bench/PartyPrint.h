// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The party's PDF from the players' codes, as `veldranox --pdf OUT.pdf CODE...` makes it:
// "print/...". Needs a QGuiApplication.
void RegisterPartyPrint();

}  // namespace bench
