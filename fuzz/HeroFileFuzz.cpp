// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a hero file, whatever its bytes: the checks, the replay and the summary's comparison.
// An accepted file must save again to a file that opens to the same sheet.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "HeroLoading.h"
#include "hero/HeroSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckLoading(
        data, size,
        [](hero::HeroSession& hero, std::string_view bytes) { return hero.Open(bytes); },
        [](const hero::HeroSession& hero) -> std::optional<std::string> {
            return hero.FileText(hero.Name());
        });
    return 0;
}
