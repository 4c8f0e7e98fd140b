#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/Sheet.h"

namespace testing_support {

// The controls of the sheet that would take a click now, "QUITTER" aside.
std::vector<std::string> ClickableControls(Sheet& sheet);

// Clicks `actions` times at random among the clickable controls, calling `after` with the
// control's name after each click; stops early when `after` returns false.
void RandomClicks(Sheet& sheet, std::uint32_t seed, int actions,
                  const std::function<bool(const std::string&)>& after);

// Runs a random session and checks the sheet's invariants after every click. Returns the
// first broken one with the click that broke it; empty when every click kept them.
std::string RandomSessionBreaks(Sheet& sheet, std::uint32_t seed, int actions);

}  // namespace testing_support
