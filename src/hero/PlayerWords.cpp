// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/PlayerWords.h"

namespace hero {

namespace {

// Walks UTF-8 a character at a time; false at the first byte that breaks it.
bool NextCharacter(std::string_view text, std::size_t& at, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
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
        character = (character << 6) | (next & 0x3F);
    }
    if (character < least || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return false;
    }
    at += length;
    return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// "10 000", thousands apart by a narrow no-break space, as French writes them.
std::string French(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, "\u202f");
    return digits;
}

// The subject of a refusal, with its verbs agreeing: "le nom contient", "les notes contiennent".
struct Subject {
    std::string_view name;
    std::string_view contains;
    std::string_view exceeds;
    std::string_view isNot;
};
constexpr Subject kName{"le nom", "contient", "dépasse", "n'est pas"};
constexpr Subject kNotes{"les notes", "contiennent", "dépassent", "ne sont pas"};
constexpr Subject kGearLine{"la ligne d'équipement", "contient", "dépasse", "n'est pas"};
constexpr Subject kJournalText{"l'entrée du journal", "contient", "dépasse", "n'est pas"};

// Checks `text` character by character, keeping what `keep` lets through.
template <class Allowed>
std::string Check(std::string_view text, std::size_t limit, const Subject& what,
                  Allowed allowed) {
    const std::string subject(what.name);
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        char32_t c = 0;
        if (!NextCharacter(text, at, c)) {
            return subject + " " + std::string(what.isNot) + " du texte UTF-8 (octet n° " +
                   std::to_string(start + 1) + ")";
        }
        if (IsControl(c) && !allowed(c)) {
            return subject + " " + std::string(what.contains) + " un caractère de contrôle (n° " +
                   std::to_string(count + 1) + ")";
        }
        if (++count > limit) {
            return subject + " " + std::string(what.exceeds) + " " + French(limit) + " caractères";
        }
    }
    return {};
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string CheckLine(std::string_view line, const Subject& what, std::string& kept) {
    line = Trimmed(line);
    if (line.empty()) return std::string(what.name) + " est vide";
    if (std::string reason =
            Check(line, kMaxPlayLineCharacters, what, [](char32_t) { return false; });
        !reason.empty()) {
        return reason;
    }
    kept = line;
    return {};
}

}  // namespace

std::string CheckName(std::string_view name, std::string& kept) {
    name = Trimmed(name);
    if (std::string reason =
            Check(name, kMaxNameCharacters, kName, [](char32_t) { return false; });
        !reason.empty()) {
        return reason;
    }
    kept = name;
    return {};
}

std::string CheckNotes(std::string_view notes, std::string& kept) {
    std::string lines;
    lines.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == '\r') {
            lines.push_back('\n');
            if (i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
        } else {
            lines.push_back(notes[i]);
        }
    }
    if (std::string reason = Check(lines, kMaxNotesCharacters, kNotes,
                                   [](char32_t c) { return c == '\n' || c == '\t'; });
        !reason.empty()) {
        return reason;
    }
    kept = std::move(lines);
    return {};
}

std::string CheckGearLine(std::string_view line, std::string& kept) {
    return CheckLine(line, kGearLine, kept);
}

std::string CheckJournalText(std::string_view text, std::string& kept) {
    return CheckLine(text, kJournalText, kept);
}

}  // namespace hero
