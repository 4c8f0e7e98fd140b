// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/PlayFile.h"

#include <cstdint>
#include <limits>

#include "hero/PlayerWords.h"

namespace hero {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kPlayWhere = "le jeu du héros (« play ») : ";

// Puts the place in front of a reason, so that a refusal from the shared checks, which know
// nothing of the file, still says which part of it is at fault.
std::string PlayRefused(const std::string& why) { return std::string(kPlayWhere) + why; }

// A whole number of the file, or none when it is of another kind; past a long long it is
// taken as the largest, which every bound refuses all the same.
std::optional<long long> WholeNumber(const Json& value) {
    // True for signed and unsigned whole numbers alike; 4.0 is stored as a floating-point number
    // and so gives none.
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                   ? std::numeric_limits<long long>::max()
                   : static_cast<long long>(n);
    }
    return value.get<long long>();
}

// Indexes count from 0 and the player's lines from 1: index 0 reads "n° 1".
std::string Numbered(std::size_t index) { return "n° " + std::to_string(index + 1); }

}  // namespace

// The ordered type writes the keys in the order given here. The hit points are written even for an
// unhurt hero, as the maximum itself; ReadPlay turns that number back into none.
nlohmann::ordered_json PlayJson(const PlayPart& play, int maximum) {
    nlohmann::ordered_json gear = nlohmann::ordered_json::array();
    for (const std::string& line : play.gear) gear.push_back(line);
    nlohmann::ordered_json journal = nlohmann::ordered_json::array();
    for (const JournalEntry& entry : play.journal) {
        journal.push_back({{"date", entry.date}, {"text", entry.text}});
    }
    return {
        {"hitPoints", CurrentHitPoints(play, maximum)},
        {"purse", play.purse},
        {"experience", play.experience},
        {"gear", std::move(gear)},
        {"journal", std::move(journal)},
    };
}

std::string ReadPlay(const Json& object, int maximum, PlayPart& play) {
    if (!object.is_object()) return PlayRefused("ce n'est pas un objet");
    // Everything is gathered here and moved into `play` on the last step, so a refusal halfway
    // through leaves the caller's play as it was.
    PlayPart read;
    if (const auto found = object.find("hitPoints"); found != object.end()) {
        const auto points = WholeNumber(*found);
        if (!points)
            return PlayRefused("les points de vie (« hitPoints ») ne sont pas un nombre entier");
        // The range is checked on the long long, before the cast below narrows it to an int.
        if (std::string why = CheckHitPoints(*points, maximum); !why.empty())
            return PlayRefused(why);
        // Full hit points stay unset, so that the hero remains unhurt if its Point De Vie changes
        // later. With a maximum of 4, a 4 in the file is kept as none and a 3 as 3.
        if (*points != maximum) read.hitPoints = static_cast<int>(*points);
    }
    // Reads one optional number into `out`, which keeps its default of 0 when the key is missing.
    // The reason it returns already carries the place, so the callers pass it on without
    // PlayRefused.
    const auto count = [&](const char* key, std::string_view what, int& out) -> std::string {
        const auto found = object.find(key);
        if (found == object.end()) return {};
        const auto n = WholeNumber(*found);
        if (!n) {
            return PlayRefused(std::string(what) + " (« " + key + " ») n'est pas un nombre entier");
        }
        if (std::string why = CheckCount(*n, what); !why.empty()) return PlayRefused(why);
        // CheckCount has bounded the number by kMaxCount, which fits an int.
        out = static_cast<int>(*n);
        return {};
    };
    if (std::string why = count("purse", "la bourse", read.purse); !why.empty()) return why;
    if (std::string why = count("experience", "l'expérience", read.experience); !why.empty()) {
        return why;
    }
    if (const auto found = object.find("gear"); found != object.end()) {
        if (!found->is_array()) return PlayRefused("l'équipement (« gear ») n'est pas une liste");
        // The count is checked before any line is, so an overlong list is refused without being
        // copied.
        if (found->size() > kMaxGearLines) {
            return PlayRefused("l'équipement a plus de " + std::to_string(kMaxGearLines) +
                               " lignes");
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Json& line = (*found)[i];
            if (!line.is_string()) {
                return PlayRefused("la ligne d'équipement " + Numbered(i) + " n'est pas un texte");
            }
            std::string kept;
            // `kept` receives the line without the blanks around it, and that form is the one
            // stored.
            if (std::string why = CheckGearLine(line.get_ref<const std::string&>(), kept);
                !why.empty()) {
                return PlayRefused(why + " (ligne " + Numbered(i) + ")");
            }
            read.gear.push_back(std::move(kept));
        }
    }
    if (const auto found = object.find("journal"); found != object.end()) {
        if (!found->is_array()) return PlayRefused("le journal (« journal ») n'est pas une liste");
        if (found->size() > kMaxJournalEntries) {
            return PlayRefused("le journal a plus de 10\u202f000 entrées");
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Json& entry = (*found)[i];
            const std::string where = " (entrée " + Numbered(i) + ")";
            // An entry that is not an object gets end() for both, and the condition below tests
            // end() before it looks at a value, so neither iterator is dereferenced.
            const auto date = entry.is_object() ? entry.find("date") : entry.end();
            const auto text = entry.is_object() ? entry.find("text") : entry.end();
            if (!entry.is_object() || date == entry.end() || !date->is_string() ||
                text == entry.end() || !text->is_string()) {
                return PlayRefused("l'entrée du journal " + Numbered(i) +
                                   " n'a pas de date (« date ») et de texte (« text »)");
            }
            JournalEntry kept{date->get<std::string>(), {}};
            // The date is kept exactly as the file gives it, since CheckDate only accepts or
            // refuses; the text, by contrast, comes back trimmed.
            if (std::string why = CheckDate(kept.date); !why.empty())
                return PlayRefused(why + where);
            if (std::string why = CheckJournalText(text->get_ref<const std::string&>(), kept.text);
                !why.empty()) {
                return PlayRefused(why + where);
            }
            read.journal.push_back(std::move(kept));
        }
    }
    // The bounds on lines and entries do not imply this one: 10,500 lines of 500 characters at
    // four bytes each would make 21,000,000 bytes, against 6,291,456 allowed. It is measured on
    // the trimmed text, dates included.
    if (PlayTextBytes(read) > kMaxPlayTextBytes) {
        return PlayRefused("l'équipement et le journal dépassent 6 Mio");
    }
    play = std::move(read);
    return {};
}

}  // namespace hero
