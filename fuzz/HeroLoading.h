// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/SheetControls.h"
#include "session/HeroSheet.h"

namespace fuzz {

// Puts a hero from outside on a sheet with `load` (a file, a code), whatever its bytes. A
// refused hero must leave the sheet and its history exactly as they were; an accepted one must
// be kept by `keep` (as a file, as a code) in a form that loads again, on a fresh sheet, to the
// same records. A fault traps, for libFuzzer to keep the input.
template <class Load, class Keep>
void CheckLoading(const std::uint8_t* data, std::size_t size, Load load, Keep keep) {
    namespace sheet = forms::form2::controls;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    session::HeroSheet first(session::Recording::Off);
    // A hero with a little history, so that a refusal has something to spoil.
    first.Click(sheet::kRaceOptions[static_cast<std::size_t>(forms::Race::Elfe)]);
    first.Click(sheet::kConfirmRace);
    first.session.Undo();
    const auto before = first.Records();
    const auto revision = first.session.Revision();
    const std::string reason = load(first.session, bytes);
    if (!reason.empty()) {
        if (first.Records() != before || first.session.Revision() != revision ||
            first.session.Done().size() != 1 || first.session.Undone().size() != 1) {
            __builtin_trap();
        }
        return;
    }
    const std::optional<std::string> kept = keep(first.session);
    if (!kept) __builtin_trap();
    session::HeroSheet second(session::Recording::Off);
    if (!load(second.session, *kept).empty()) __builtin_trap();
    if (second.Records() != first.Records()) __builtin_trap();
}

}  // namespace fuzz
