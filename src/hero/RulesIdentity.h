// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hero {

// The rules a hero is built with: the races' bounds, the prices of a step, the attack's cost,
// the magic points, the budget. Hero files and codes carry this number, so that a hero is only
// ever replayed under the rules that made it. Whoever changes one of those tables raises it
// and decides what becomes of the heroes built with the one before (docs/hero-file.md); a test
// of the tables' fingerprints sees to it.
inline constexpr int kRules = 1;

// Empty when this program replays heroes built with `rules`, else why not, in French, naming
// both rules: `subject` starts the sentence ("ce code", "le héros").
std::string WhyRulesRefused(std::string_view subject, long long rules);
// The same for rules whose number is past what the program can even hold: newer ones.
std::string WhyNewerRulesRefused(std::string_view subject);

}  // namespace hero
