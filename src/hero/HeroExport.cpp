// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroExport.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "hero/FileSummary.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/HeroNames.h"
#include "hero/JsonReading.h"
#include "hero/OutputRule.h"
#include "hero/RulesIdentity.h"
#include "hero/SheetText.h"
#include "rules/Wording.h"

namespace hero {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::array<std::string_view, 2> kTextSuffixes{".txt", ".md"};
constexpr std::array<std::string_view, 1> kJsonSuffixes{".json"};

// Every line of a text export holds the hero's code so: it is how an earlier export is told
// from a file of the player's own, which is never replaced.
constexpr std::string_view kCodeLine = "- Code du héros\u00a0: `";

// A name comes from a file and may hold anything; in a message it is one line, and the
// characters that Markdown reads as marks are escaped, so that a name stays as it was written.
std::string MarkdownName(std::string_view title) {
    std::string out;
    for (const char ch : title) {
        if (std::string_view("\\*_`~[]<>|#").find(ch) != std::string_view::npos) out += '\\';
        out += ch;
    }
    return out;
}

// What is left to do on a hero that is not finished, as the verdict says it: "race à valider,
// 12 demi-points à dépenser".
std::string LeftToDo(const HeroSummary& s) {
    std::string left;
    if (!s.raceConfirmed) left = "race à valider";
    if (s.demiPoints != 0) {
        if (!left.empty()) left += ", ";
        left += rules::DemiPoints(s.demiPoints) + " à dépenser";
    }
    return left;
}

std::string InProgress(const HeroSummary& s) {
    const std::string left = LeftToDo(s);
    return left.empty() ? std::string("en cours") : "en cours\u00a0: " + left;
}

// Foundry's formulas write the die in lower case, and no "+0".
std::string RollFormula(const rules::attack::AttackDice& dice) {
    std::string formula = std::to_string(dice.count) + "d" + std::to_string(dice.faces);
    if (dice.bonus != 0) formula += dice.sign + std::to_string(dice.bonus);
    return formula;
}

std::string TextBlock(const ExportedHero& hero) {
    const HeroSummary& s = hero.summary;
    const SheetContent c = SheetContentOf(s, hero.name, hero.notes);
    std::string out = "**" + MarkdownName(c.title) + "**, " + c.race;
    if (!s.finished) out += " (" + InProgress(s) + ")";
    out += '\n';
    out += "- Capacité\u00a0: " + c.capacity + "\u202f; vice\u00a0: " + c.vice + '\n';
    out += "- ";
    for (std::size_t i = 0; i < c.attributes.size(); ++i) {
        if (i > 0) out += ", ";
        out += c.attributes[i].name + ' ' + c.attributes[i].value;
    }
    out += '\n';
    out += "- Attaque\u00a0: " + c.attack + '\n';
    std::string magic;
    for (const SheetContent::Colour& m : c.magic) {
        if (m.level == 0) continue;
        if (!magic.empty()) magic += ", ";
        magic += m.name + ' ' + std::to_string(m.level);
    }
    out += "- Magie\u00a0: " + (magic.empty() ? std::string("aucune") : magic) + '\n';
    if (hero.play) {
        const int most =
            s.attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)].value;
        out += "- En jeu\u00a0: " +
               rules::CountOf(hero.play->hitPoints, "point de vie", "points de vie") + " sur " +
               std::to_string(most) + ", " + rules::CountOf(hero.play->purse, "pièce", "pièces") +
               ", " + rules::CountOf(hero.play->experience, "point", "points") + " d'expérience\n";
    }
    if (!c.code.empty()) out += std::string(kCodeLine) + c.code + "`\n";
    return out;
}

OrderedJson PlayJson(const ExportPlay& play) {
    OrderedJson journal = OrderedJson::array();
    for (const ExportPlay::Entry& e : play.journal) {
        journal.push_back(OrderedJson{{"date", e.date}, {"text", e.text}});
    }
    return OrderedJson{{"hitPoints", play.hitPoints},
                       {"purse", play.purse},
                       {"experience", play.experience},
                       {"gear", play.gear},
                       {"journal", std::move(journal)}};
}

OrderedJson HeroJson(const ExportedHero& hero) {
    const std::optional<std::string> code = EncodeCode(hero.summary);
    OrderedJson j{{"format", kExportFormatName},
                  {"version", kExportVersion},
                  {"program", ProgramVersion()},
                  {"rules", kRules},
                  {"code", code ? OrderedJson(*code) : OrderedJson(nullptr)},
                  {"name", hero.name},
                  {"notes", hero.notes}};
    // The sheet in the same words and numbers as the hero file's summary.
    const OrderedJson sheet = SummaryJson(hero.summary);
    for (const auto& [key, value] : sheet.items()) j[key] = value;
    if (hero.play) j["play"] = PlayJson(*hero.play);
    return j;
}

// A text made HTML, as the actor's biography is: Foundry shows it in its editor.
std::string Html(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\n': out += "<br>"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string Biography(const ExportedHero& hero) {
    std::string out;
    if (!hero.summary.finished) {
        out += "<p><em>" + Html("Héros " + InProgress(hero.summary)) + ".</em></p>";
    }
    // Paragraphs where the notes leave a blank line.
    std::string_view notes = hero.notes;
    while (!notes.empty()) {
        const std::size_t end = notes.find("\n\n");
        std::string_view paragraph = notes.substr(0, end);
        while (!paragraph.empty() && paragraph.front() == '\n') paragraph.remove_prefix(1);
        while (!paragraph.empty() && paragraph.back() == '\n') paragraph.remove_suffix(1);
        if (!paragraph.empty()) out += "<p>" + Html(paragraph) + "</p>";
        notes = end == std::string_view::npos ? std::string_view() : notes.substr(end + 2);
    }
    return out;
}

// The actor's sheet names a colour's levels as French names the magic of that colour, in the
// order of the colours' words.
constexpr std::array<std::string_view, kColourWords.size()> kMagicLabels{
    "Magie blanche", "Magie bleue", "Magie noire", "Magie rouge", "Magie verte"};

OrderedJson Attribute(const OrderedJson& value, std::string_view label, std::string_view dtype) {
    return OrderedJson{{"value", value}, {"label", label}, {"dtype", dtype}};
}

OrderedJson FoundryActor(const ExportedHero& hero) {
    const HeroSummary& s = hero.summary;
    const SheetContent c = SheetContentOf(s, hero.name, hero.notes);
    // The actors' list shows the name; a hero without one goes by its race, as the sheet's
    // status bar calls it.
    const std::string name = hero.name.empty() ? s.raceCaption : c.title;
    const int most =
        s.attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)].value;
    OrderedJson attributes = OrderedJson::object();
    for (const AttributeSummary& a : s.attributes) {
        attributes[std::string(AttributeWord(a.attribute))] = Attribute(a.value, a.name, "Number");
    }
    // The sheet's dice button rolls a formula attribute.
    if (s.attack) attributes["Attaque"] = Attribute(RollFormula(*s.attack), "Attaque", "Formula");
    for (const MagicSummary& m : s.magic) {
        attributes[std::string(ColourWord(m.colour))] =
            Attribute(m.level, kMagicLabels[static_cast<std::size_t>(m.colour)], "Number");
    }
    attributes["Race"] = Attribute(std::string(RaceWord(s.race)), "Race", "String");
    attributes["Capacite"] = Attribute(c.capacity, "Capacité", "String");
    attributes["Vice"] = Attribute(c.vice, "Vice", "String");
    if (!c.code.empty()) attributes["Code"] = Attribute(c.code, "Code du héros", "String");
    const int health = hero.play ? hero.play->hitPoints : most;
    return OrderedJson{
        {"name", name},
        {"type", "character"},
        {"img", "icons/svg/mystery-man.svg"},
        {"system",
         {{"biography", Biography(hero)},
          {"health", {{"value", health}, {"min", 0}, {"max", most}}},
          // No pool of power in these rules: none, rather than the system's default of 5.
          {"power", {{"value", 0}, {"min", 0}, {"max", 0}}},
          {"attributes", std::move(attributes)},
          {"groups", OrderedJson::object()}}},
        {"items", OrderedJson::array()},
        {"effects", OrderedJson::array()},
        {"flags", OrderedJson::object()}};
}

// Names that a file's path gave may hold bytes that are not UTF-8; JSON shows them as U+FFFD,
// as the hero file writes them.
std::string Dumped(const OrderedJson& j) {
    return j.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
}

bool IsExportObject(const Json& j) {
    return j.is_object() && j.contains("format") && j["format"] == kExportFormatName;
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view word) {
    for (std::size_t i = 0; i < kExportFormatWords.size(); ++i) {
        if (kExportFormatWords[i] == word) return static_cast<ExportFormat>(i);
    }
    return std::nullopt;
}

std::string_view ExportFormatWord(ExportFormat format) {
    return kExportFormatWords[static_cast<std::size_t>(format)];
}

std::span<const std::string_view> ExportSuffixes(ExportFormat format) {
    if (format == ExportFormat::Text) return kTextSuffixes;
    return kJsonSuffixes;
}

std::string ExportText(std::span<const ExportedHero> heroes) {
    std::string out;
    for (const ExportedHero& hero : heroes) {
        if (!out.empty()) out += '\n';
        out += TextBlock(hero);
    }
    return out;
}

std::string ExportJson(std::span<const ExportedHero> heroes) {
    if (heroes.size() == 1) return Dumped(HeroJson(heroes.front()));
    OrderedJson party = OrderedJson::array();
    for (const ExportedHero& hero : heroes) party.push_back(HeroJson(hero));
    return Dumped(party);
}

std::string ExportFoundry(const ExportedHero& hero) { return Dumped(FoundryActor(hero)); }

std::string Export(ExportFormat format, std::span<const ExportedHero> heroes, std::string& out) {
    if (heroes.empty()) return "aucun héros à exporter";
    switch (format) {
        case ExportFormat::Text: out = ExportText(heroes); return {};
        case ExportFormat::Json: out = ExportJson(heroes); return {};
        case ExportFormat::Foundry:
            if (heroes.size() > 1) {
                return "Foundry importe un acteur par fichier : exportez les héros un par un";
            }
            out = ExportFoundry(heroes.front());
            return {};
    }
    return "format inconnu";
}

bool IsExportOf(ExportFormat format, std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return false;
    if (format == ExportFormat::Text) {
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find('\n', at);
            if (bytes.substr(at, end - at).starts_with(kCodeLine)) return true;
            if (end == std::string_view::npos) break;
            at = end + 1;
        }
        return false;
    }
    Json j;
    if (!ParseJsonBounded(bytes, kMaxFileBytes, j).empty()) return false;
    if (format == ExportFormat::Json) {
        if (IsExportObject(j)) return true;
        return j.is_array() && !j.empty() &&
               std::all_of(j.begin(), j.end(), [](const Json& e) { return IsExportObject(e); });
    }
    // An actor, ours or one that Foundry itself exported; a hero file is none.
    return j.is_object() && !j.contains("format") && j.contains("name") && j["name"].is_string() &&
           j.contains("type") && j["type"].is_string() && j.contains("system") &&
           j["system"].is_object();
}

std::string_view ExportKindText(ExportFormat format) {
    switch (format) {
        case ExportFormat::Text: return "un texte exporté par Veldranox";
        case ExportFormat::Json: return "un export JSON de Veldranox";
        case ExportFormat::Foundry: return "un acteur Foundry";
    }
    return {};
}

std::string WhyNotExportTo(ExportFormat format, const std::string& path) {
    if (path == kStandardOutput) return {};
    const std::span<const std::string_view> suffixes = ExportSuffixes(format);
    if (!EndsWithSuffix(path, suffixes)) {
        std::string endings;
        for (std::size_t i = 0; i < suffixes.size(); ++i) {
            if (i > 0) endings += i + 1 == suffixes.size() ? " ou " : ", ";
            endings += suffixes[i];
        }
        return "« " + path + " » ne finit pas par " + endings +
               " : l'export n'est écrit que sous un tel nom, jamais à la place d'un héros";
    }
    return WhyNotReplaced(path, ExportKindText(format), kMaxFileBytes,
                          [format](std::string_view head, std::size_t size) {
                              return size <= head.size() && IsExportOf(format, head);
                          });
}

std::optional<ExportPlay> ExportPlayOf(const PlayPart& play, int pointDeVie) {
    if (play.Empty()) return std::nullopt;
    ExportPlay out{.hitPoints = CurrentHitPoints(play, pointDeVie),
                   .purse = play.purse,
                   .experience = play.experience,
                   .gear = play.gear,
                   .journal = {}};
    for (auto entry = play.journal.rbegin(); entry != play.journal.rend(); ++entry) {
        out.journal.push_back({entry->date, entry->text});
    }
    return out;
}

}  // namespace hero
