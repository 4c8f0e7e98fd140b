// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a hero's code, whatever its bytes: the reading, the check and the road on the sheet.
// An accepted code must give a hero whose own code loads again to the same sheet.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "HeroLoading.h"
#include "hero/HeroCode.h"
#include "hero/HeroSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckLoading(
        data, size,
        [](hero::HeroSession& hero, std::string_view code) { return hero.LoadCode(code); },
        [](const hero::HeroSession& hero) { return hero::EncodeCode(hero.Summary()); });
    return 0;
}
