// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "hero/HeroCode.h"

namespace hero {

// What a code whose check does not hold says of its slip, once the codes one slip away have
// been built on a sheet out of sight: the check cannot tell a slip at one symbol from one at
// another, but most of the codes it leaves hold no hero that the sheet allows.
struct SlipTold {
    std::string reason;
    // The code a slip away, as the program writes it, when it is the only one whose hero the
    // sheet builds.
    std::optional<std::string> mended;
};

// For a code read with slips (CodeRead::slips): names the symbol at fault, or the two swapped,
// when the codes that hold a hero all mend the same; names the few symbols in doubt when they
// do not; else says only that one symbol is wrong (CodeRead::error).
SlipTold TellTheSlip(const CodeRead& read);

}  // namespace hero
