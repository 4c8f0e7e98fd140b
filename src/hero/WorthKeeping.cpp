// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/WorthKeeping.h"

#include <algorithm>

namespace hero {

bool WorthKeeping(std::span<const SheetAction* const> done, std::string_view name,
                  std::string_view notes) {
    if (!name.empty() || !notes.empty()) return true;
    // An empty history gives false. The blank ending the prefix belongs to the picks' names;
    // "valider-race" does not start so and counts.
    return std::any_of(done.begin(), done.end(),
                       [](const SheetAction* a) { return !a->name.starts_with("race "); });
}

}  // namespace hero
