// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/Utf8.h"

namespace hero {

// `at` must be inside the text, since the lead byte is read before any check. On failure
// `character` may hold a partial value.
bool NextCharacter(std::string_view text, std::size_t& at, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // The smallest character that needs this length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t least = 0;
    character = lead;
    if (lead >= 0x80) {
        if ((lead & 0xE0) == 0xC0) {
            length = 2, character = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, character = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, character = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
    }
    if (text.size() - at < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return false;
        // Each continuation adds six bits: C3 A9 gives 3, then 0xE9, "é".
        character = (character << 6) | (next & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return false;
    }
    at += length;
    return true;
}

}  // namespace hero
