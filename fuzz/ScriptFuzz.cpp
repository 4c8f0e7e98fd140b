// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's input, whatever its bytes: line reading, words, commands, names and
// the program they drive. Each input gets a fresh driver, since "QUITTER" or "close" ends it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    script::ScriptDriver driver(out, err);
    driver.AllowFiles(false);
    // The same dice for the same input, so that a crash found with a roll comes back.
    driver.SeedRolls(0);
    const int status = driver.Run(in);
    if (status != 0 && status != 1) __builtin_trap();
    // A refusal always says why, one line each.
    if ((status == 1) != !err.str().empty()) __builtin_trap();
    return 0;
}
