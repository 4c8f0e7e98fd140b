// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/SheetText.h"

#include "hero/HeroCode.h"
#include "rules/Wording.h"

namespace hero {

namespace {

// The race's texts open with a heading in capitals ("CAPACITE : Sagesse", "ELFE : Plus
// sage…"); on paper the heading is set apart, so only what follows it is kept.
std::string WithoutHeading(std::string_view text) {
    // Only the first separator counts, so a later one stays in the text. A text without any is
    // returned whole.
    constexpr std::string_view kSeparator = " : ";  // the captions' own spaces
    const auto at = text.find(kSeparator);
    if (at != std::string_view::npos) text.remove_prefix(at + kSeparator.size());
    return std::string(text);
}

// A name comes from a file and may hold anything; on paper and in a message it is one line.
std::string TitleOf(std::string_view name) {
    std::string title;
    // Goes byte by byte, which leaves accented letters whole: each byte of a multi-byte UTF-8
    // character is 0x80 or more. The cast matters where char is signed, since those bytes would be
    // negative there and pass for controls.
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool control = byte < 0x20 || byte == 0x7F;
        if (control || ch == ' ') {
            // A run of blanks and controls becomes one blank, and none is written at the start:
            // "\tAna\n\n Bel " becomes "Ana Bel".
            if (!title.empty() && title.back() != ' ') title.push_back(' ');
        } else {
            title.push_back(ch);
        }
    }
    // One pop is enough, as the loop never leaves two blanks in a row.
    if (!title.empty() && title.back() == ' ') title.pop_back();
    return title.empty() ? std::string(kNoName) : title;
}

// Trusts `finished` first; otherwise it names what is left, the race before the points, with a
// comma only when both remain.
std::string Verdict(const HeroSummary& s) {
    if (s.finished) return "Héros terminé : tous ses demi-points sont dépensés.";
    std::string left;
    if (!s.raceConfirmed) left = "race à valider";
    if (s.demiPoints != 0) {
        if (!left.empty()) left += ", ";
        left += rules::DemiPoints(s.demiPoints) + " à dépenser";
    }
    return "Héros inachevé : " + left + ".";
}

}  // namespace

SheetContent SheetContentOf(const HeroSummary& s, std::string_view name, std::string_view notes,
                            const PlayPart& play) {
    const rules::race::RaceProfile& profile = rules::race::ProfileOf(s.race);
    SheetContent c;
    c.title = TitleOf(name);
    c.race = s.raceCaption;
    // A summary that cannot be encoded leaves the code empty, and SheetText then drops its line.
    c.code = EncodeCode(s).value_or("");
    c.description = WithoutHeading(profile.description);
    c.capacity = WithoutHeading(profile.capacity);
    c.vice = WithoutHeading(profile.vice);
    // Attributes, like the colours below, keep the summary's order; both layouts depend on
    // position, not on names.
    for (std::size_t i = 0; i < s.attributes.size(); ++i) {
        const AttributeSummary& a = s.attributes[i];
        c.attributes[i] = {.name = a.name,
                           .value = std::to_string(a.value),
                           .minimum = std::to_string(a.minimum),
                           .maximum = std::to_string(a.maximum)};
    }
    c.attack = s.attack ? DiceText(*s.attack) : std::string(kNoAttack);
    for (std::size_t i = 0; i < s.magic.size(); ++i) {
        const MagicSummary& m = s.magic[i];
        c.magic[i] = {.name = m.name,
                      .level = m.level,
                      .levelText = rules::CountOf(m.level, "niveau", "niveaux") + " sur " +
                                   std::to_string(kMagicLevels)};
    }
    c.demiPoints = std::to_string(s.demiPoints);
    c.magicPoints = std::to_string(s.magicPoints);
    c.finished = s.finished;
    c.verdict = Verdict(s);
    // Kept as a number, unlike the attribute's text above. The enum serves as index, so the
    // summary must list its attributes in the enum's order.
    c.hitPoints = s.attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)].value;
    c.notes = notes;
    // `play` stays unset for a hero with nothing played, which is how a layout knows to leave the
    // whole section out.
    if (!play.Empty()) {
        SheetContent::Play& p = c.play.emplace();
        // Needs c.hitPoints, set above, as the full count the current points are worked out from.
        p.hitPoints = CurrentHitPoints(play, c.hitPoints);
        p.purse = std::to_string(play.purse);
        p.experience = std::to_string(play.experience);
        p.gear = play.gear;
        // Walked from the back, so the entry added last comes out first.
        for (auto entry = play.journal.rbegin(); entry != play.journal.rend(); ++entry) {
            p.journal.push_back({DateInFrench(entry->date), entry->text});
        }
    }
    return c;
}

// Lays out only what the content holds and works out no figure anew. The code, the play section,
// its gear and journal, and the notes each vanish with their heading when empty.
std::string SheetText(const SheetContent& c) {
    std::string out;
    const auto line = [&out](std::string_view label, std::string_view value) {
        out += label;
        out += " : ";
        out += value;
        out += '\n';
    };
    out += c.title + '\n';
    line("Race", c.race);
    // With the name and the race, at the top: the one line of a message that a friend types
    // back into the program.
    if (!c.code.empty()) line("Code du héros", c.code);
    out += '\n';
    line("Description", c.description);
    line("Capacité", c.capacity);
    line("Vice", c.vice);
    out += "\nAttributs (minimum et maximum de la race) :\n";
    for (const SheetContent::Attribute& a : c.attributes) {
        // Reads, for example, "- Force : 12 (8 à 15)".
        line("- " + a.name, a.value + " (" + a.minimum + " à " + a.maximum + ")");
    }
    line("Attaque", c.attack);
    out += "\nMagie :\n";
    for (const SheetContent::Colour& m : c.magic) line("- " + m.name, m.levelText);
    out += '\n';
    line("Demi-points restants", c.demiPoints);
    line("Points de magie restants", c.magicPoints);
    out += c.verdict + '\n';
    if (c.play) {
        const SheetContent::Play& p = *c.play;
        out += "\nEn jeu :\n";
        line("- Points de vie actuels",
             std::to_string(p.hitPoints) + " sur " + std::to_string(c.hitPoints));
        line("- Bourse", p.purse);
        line("- Expérience", p.experience);
        if (!p.gear.empty()) {
            out += "\nÉquipement :\n";
            for (const std::string& g : p.gear) out += "- " + g + '\n';
        }
        if (!p.journal.empty()) {
            out += "\nJournal :\n";
            for (const SheetContent::Play::Entry& e : p.journal) line("- " + e.date, e.text);
        }
    }
    // Last, under a heading of their own: they are the player's words, not the sheet's.
    if (!c.notes.empty()) {
        out += "\nNotes\u00a0:\n" + c.notes;
        // The notes go in as written; a newline is added only when they lack one, so the text ends
        // with a line end without gaining a blank line.
        if (c.notes.back() != '\n') out += '\n';
    }
    return out;
}

std::string SheetText(const HeroSummary& summary, std::string_view name, std::string_view notes,
                      const PlayPart& play) {
    return SheetText(SheetContentOf(summary, name, notes, play));
}

}  // namespace hero
