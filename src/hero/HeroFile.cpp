// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "hero/FileSummary.h"
#include "hero/JsonReading.h"
#include "hero/PlayFile.h"

namespace hero {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Drops the last character of a UTF-8 text, whole or in part, and marks the cut.
void CutOnACharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0x80) text.pop_back();
    text += "…";
}

// A text of the file, fit to stand in a one-line message: control characters are shown as
// \xHH, and a long text is cut short on a character's boundary. The file's JSON has been
// parsed, so the text is UTF-8.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string out = "« ";
    std::size_t i = 0;
    for (; i < text.size() && i < kShown; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(kHex[ch >> 4]);
            out.push_back(kHex[ch & 0xF]);
        } else {
            out.push_back(static_cast<char>(ch));
        }
    }
    if (i < text.size()) CutOnACharacter(out);
    return out + " »";
}

std::string Position(std::size_t index) { return "n° " + std::to_string(index + 1); }

// A value of the file as the message shows it, cut short.
std::string Shown(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 40) {
        text.resize(41);
        CutOnACharacter(text);
    }
    return text;
}

// The first place where the file's summary and the replay's differ, as a sentence; empty when
// they agree. Objects are compared key by key whatever their order in the file.
std::string FirstDifference(const Json& inFile, const Json& replayed, const std::string& where) {
    if (replayed.is_object() && inFile.is_object()) {
        for (const auto& [key, value] : replayed.items()) {
            const std::string path = where.empty() ? key : where + "." + key;
            if (!inFile.contains(key)) return Quote(path) + " manque";
            if (std::string d = FirstDifference(inFile[key], value, path); !d.empty()) return d;
        }
        for (const auto& [key, value] : inFile.items()) {
            if (!replayed.contains(key)) {
                return Quote(where.empty() ? key : where + "." + key) + " est en trop";
            }
        }
        return {};
    }
    if (inFile == replayed) return {};
    return Quote(where) + " vaut " + Shown(inFile) + " dans le fichier et " + Shown(replayed) +
           " d'après les actions";
}

std::string CheckActions(const Json& actions, ReplaySheet& replay,
                         std::vector<const SheetAction*>& taken, std::size_t checkpointEvery,
                         std::vector<std::vector<model::ControlState>>& checkpoints) {
    if (!actions.is_array()) return "la liste des actions manque ou n'est pas une liste";
    taken.reserve(actions.size());
    replay.Reset();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Json& entry = actions[i];
        if (!entry.is_string()) return "l'action " + Position(i) + " n'est pas un texte";
        const std::string& name = entry.get_ref<const std::string&>();
        const SheetAction* action = ActionNamed(name);
        if (!action) return "l'action " + Position(i) + " " + Quote(name) + " est inconnue";
        switch (replay.Take(*action)) {
            case ReplaySheet::Taken::Done: break;
            case ReplaySheet::Taken::NotOffered:
                return "l'action " + Position(i) + " " + Quote(name) +
                       " n'est pas possible à ce point de la fiche (contrôle grisé ou caché)";
            case ReplaySheet::Taken::ChangesNothing:
                return "l'action " + Position(i) + " " + Quote(name) + " ne change rien à la fiche";
        }
        taken.push_back(action);
        if (checkpointEvery > 0 && taken.size() % checkpointEvery == 0) {
            checkpoints.push_back(replay.Records());
        }
    }
    return {};
}

// Reads the text under `key` into `out`; false when it is no text, or is missing and `required`.
bool TextField(const Json& file, const char* key, bool required, std::string& out) {
    const auto found = file.find(key);
    if (found == file.end()) return !required;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

// An action's name as a JSON string. The names are the program's own, plain UTF-8: most need
// no escape at all, and the others go through the JSON library.
void AppendQuoted(std::string& out, const std::string& name) {
    const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
    });
    if (plain) {
        out += '"';
        out += name;
        out += '"';
    } else {
        out += OrderedJson(name).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
}

}  // namespace

std::string_view ProgramVersion() { return VELDRANOX_VERSION; }

std::string HeroFileText(std::string_view name, std::string_view notes,
                         std::span<const SheetAction* const> actions, const HeroSummary& summary,
                         const PlayPart& play) {
    OrderedJson file{
        {"format", kFormatName},
        {"version", kFormatVersion},
        {"program", ProgramVersion()},
        {"rules", kRules},
        {"name", name},
        {"notes", notes},
        {"actions", OrderedJson::array()},
        {"summary", SummaryJson(summary)},
    };
    if (!play.Empty()) {
        file["play"] = PlayJson(
            play,
            summary.attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)].value);
    }
    // A name cut from a file name may hold bytes that are not UTF-8; they are written as U+FFFD
    // rather than refused, so that the save never fails over the name or the notes.
    std::string text = file.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
    if (actions.empty()) return text;
    // The history is most of the file: it is written straight into the text, as the library
    // would lay it out, rather than built as a JSON array of as many strings first. A newline
    // inside a string is escaped, so the empty list can only be the field's own.
    constexpr std::string_view kEmpty = "\n  \"actions\": []";
    const std::size_t at = text.find(kEmpty);
    std::string list;
    std::size_t bytes = 0;
    for (const SheetAction* a : actions) bytes += a->name.size() + 8;
    list.reserve(bytes + 32);
    list += "\n  \"actions\": [";
    for (std::size_t i = 0; i < actions.size(); ++i) {
        list += i == 0 ? "\n    " : ",\n    ";
        AppendQuoted(list, actions[i]->name);
    }
    list += "\n  ]";
    std::string whole;
    whole.reserve(text.size() + list.size());
    whole.append(text, 0, at);
    whole += list;
    whole.append(text, at + kEmpty.size());
    return whole;
}

std::string ReadHeroFile(std::string_view bytes, ReplaySheet& replay, HeroRead& hero,
                         std::size_t checkpointEvery) {
    Json file;
    if (std::string reason = ParseJsonBounded(bytes, kMaxFileBytes, file); !reason.empty()) {
        return reason;
    }
    const auto kind = file.is_object() ? file.find("format") : file.end();
    if (!file.is_object() || kind == file.end() || !kind->is_string() ||
        kind->get_ref<const std::string&>() != kFormatName) {
        return "ce n'est pas un fichier de héros de Veldranox";
    }
    int format = 0;
    if (std::string reason = ReadFormatVersion(file, kFormatVersion, format); !reason.empty()) {
        return reason;
    }
    const auto program = file.find("program");
    if (program == file.end() || !program->is_string()) {
        return "la version du programme manque ou n'est pas un texte";
    }
    // Format 1 knew one set of rules and named no other.
    if (format >= 2) {
        const auto rules = file.find("rules");
        // A whole number past 64 bits reads as a double: still rules, only newer ones.
        if (rules != file.end() && rules->is_number_float()) {
            const double v = rules->get<double>();
            if (std::isfinite(v) && v > 1 && v == std::floor(v))
                return WhyNewerRulesRefused("le héros");
        }
        const bool positive = rules != file.end() && rules->is_number_integer() &&
                              (rules->is_number_unsigned() ? rules->get<std::uint64_t>() >= 1
                                                           : rules->get<long long>() >= 1);
        if (!positive) {
            return "l'identité des règles (« rules ») manque ou n'est pas un entier positif";
        }
        // A number past what a long long holds names newer rules all the same, without a number
        // that would not be the file's.
        if (rules->is_number_unsigned() &&
            rules->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            return WhyNewerRulesRefused("le héros");
        }
        const long long number = rules->get<long long>();
        if (std::string why = WhyRulesRefused("le héros", number); !why.empty()) {
            return why;
        }
    }
    // Format 1 always named its hero and had no notes; from format 2 on both may be left out.
    std::string name, notes;
    if (!TextField(file, "name", format == 1, name)) {
        return "le nom du héros manque ou n'est pas un texte";
    }
    if (!TextField(file, "notes", false, notes)) return "les notes du héros ne sont pas un texte";
    // Far past what the program ever writes (a file's name, 60 characters in the dialog; 10,000
    // for the notes), and small enough that a hero saved again always opens.
    if (name.size() > kMaxNameBytes) {
        return "le nom du héros dépasse 1 Kio : le fichier est peut-être abîmé";
    }
    if (notes.size() > kMaxNotesBytes) {
        return "les notes du héros dépassent 64 Kio : le fichier est peut-être abîmé";
    }
    const auto actions = file.find("actions");
    std::vector<const SheetAction*> taken;
    std::vector<std::vector<model::ControlState>> checkpoints;
    if (std::string reason = CheckActions(actions == file.end() ? Json() : *actions, replay, taken,
                                          checkpointEvery, checkpoints);
        !reason.empty()) {
        return reason;
    }
    const auto summary = file.find("summary");
    if (summary == file.end() || !summary->is_object()) return "le résumé du héros manque";
    const HeroSummary replayedHero = Summarise(replay.Model());
    const Json replayed(format == 1 ? Format1SummaryJson(replayedHero) : SummaryJson(replayedHero));
    if (std::string d = FirstDifference(*summary, replayed, ""); !d.empty()) {
        return "le résumé ne correspond pas à la fiche que donnent les actions : " + d;
    }
    PlayPart play;
    if (const auto found = file.find("play"); found != file.end()) {
        const int maximum =
            replayedHero.attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)]
                .value;
        if (std::string reason = ReadPlay(*found, maximum, play); !reason.empty()) return reason;
    }
    WordsCleaned cleaned;
    CleanName(name, cleaned);
    CleanNotes(notes, cleaned);
    hero.name = std::move(name);
    hero.notes = std::move(notes);
    hero.actions = std::move(taken);
    hero.checkpoints = std::move(checkpoints);
    hero.play = std::move(play);
    hero.cleaned = cleaned;
    return {};
}

std::string NameFromPath(std::string_view path) {
    if (const auto slash = path.find_last_of('/'); slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    if (path.size() > kFileSuffix.size() && path.ends_with(kFileSuffix)) {
        path.remove_suffix(kFileSuffix.size());
    }
    std::string name(path);
    WordsCleaned cleaned;
    CleanName(name, cleaned);
    return name;
}

}  // namespace hero
