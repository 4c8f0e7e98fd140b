// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/FileSummary.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "hero/HeroNames.h"

namespace hero {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The windows' words of version 0.1.0, which format 1 wrote; never to be changed.
constexpr std::array<std::string_view, kRaceWords.size()> kFormat1Races{
    "Magicien/Magicienne", "Homme/Femme", "Barbare",        "Troll",
    "Nain/Naine",          "Elfe",        "Voleur/Voleuse", "Fée"};
// Indexed by the attribute's enum value, so the order must follow the enum. A word too many does
// not compile, but one too few would leave an empty key at the end.
constexpr std::array<std::string_view, kAttributeWords.size()> kFormat1Attributes{
    "Point De Vie", "Force", "Endurance", "Initiative", "Vitesse", "Chance"};
// Indexed by the colour's enum value, under the same rule of order.
constexpr std::array<std::string_view, kColourWords.size()> kFormat1Colours{"Blanc", "Bleu", "Noir",
                                                                            "Rouge", "Vert"};

// The summary's fields, in the order a file writes them.
OrderedJson SummaryWith(OrderedJson race, const HeroSummary& s, OrderedJson attributes,
                        OrderedJson attack, OrderedJson magic) {
    // Each inner pair of a text and a value makes the list a JSON object, and ordered_json keeps
    // the keys as inserted here, where plain json would sort them.
    return OrderedJson{
        {"race", std::move(race)},      {"raceConfirmed", s.raceConfirmed},
        {"demiPoints", s.demiPoints},   {"attributes", std::move(attributes)},
        {"attack", std::move(attack)},  {"magic", std::move(magic)},
        {"magicPoints", s.magicPoints}, {"finished", s.finished},
    };
}

// The attributes and the colours, each under its word of `attributes` and `colours`.
template <std::size_t A, std::size_t C>
std::pair<OrderedJson, OrderedJson> AttributesAndMagic(
    const HeroSummary& s, const std::array<std::string_view, A>& attributes,
    const std::array<std::string_view, C>& colours) {
    // Made an object at once, so that a summary with no entry gives {} and not null.
    OrderedJson a = OrderedJson::object();
    for (const AttributeSummary& x : s.attributes) {
        // The keys come in the order of the summary's list, not of the word table; an attribute
        // listed twice would keep its last value.
        a[std::string(attributes[static_cast<std::size_t>(x.attribute)])] = x.value;
    }
    OrderedJson m = OrderedJson::object();
    for (const MagicSummary& x : s.magic) {
        m[std::string(colours[static_cast<std::size_t>(x.colour)])] = x.level;
    }
    return {std::move(a), std::move(m)};
}

}  // namespace

OrderedJson SummaryJson(const HeroSummary& s) {
    auto [attributes, magic] = AttributesAndMagic(s, kAttributeWords, kColourWords);
    OrderedJson attack(nullptr);
    if (s.attack) {
        // The sign goes into the number: '-' with 2 gives -2, '+' with 2 gives 2. Without an
        // attack the field stays null.
        const int bonus = s.attack->sign == '-' ? -s.attack->bonus : s.attack->bonus;
        attack =
            OrderedJson{{"count", s.attack->count}, {"faces", s.attack->faces}, {"bonus", bonus}};
    }
    return SummaryWith(std::string(RaceWord(s.race)), s, std::move(attributes), std::move(attack),
                       std::move(magic));
}

// Differs from SummaryJson in its word tables and in the attack, one text instead of an object.
OrderedJson Format1SummaryJson(const HeroSummary& s) {
    auto [attributes, magic] = AttributesAndMagic(s, kFormat1Attributes, kFormat1Colours);
    OrderedJson attack(nullptr);
    if (s.attack) {
        // The sign is a character appended as it stands, before the bonus without its sign: 2 dice
        // of 6 with '-' and 1 give "2D6-1", and a zero bonus is still written.
        attack = std::to_string(s.attack->count) + "D" + std::to_string(s.attack->faces) +
                 s.attack->sign + std::to_string(s.attack->bonus);
    }
    return SummaryWith(std::string(kFormat1Races[static_cast<std::size_t>(s.race)]), s,
                       std::move(attributes), std::move(attack), std::move(magic));
}

}  // namespace hero
