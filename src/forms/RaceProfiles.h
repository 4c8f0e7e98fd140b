// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What each race brings to the hero sheet: pure data, read by the sheet's table for its first
// look and by the race rules for every later one.
namespace forms {

// Keeps one constant profile per race and finds it by using the enum's value as an index. Three
// orders therefore have to agree: the values of Race, the rows of kRaceProfiles and the option
// buttons of the sheet. Inside a profile the attribute limits are indexed in the same way by
// Attribute. The sheet's table reads the Homme profile for its first texts, and StartingBalance()
// gives the demi-points left once the price is taken off the total.
enum class Race { Magicien, Homme, Barbare, Troll, Nain, Elfe, Voleur, Fee };

// A lowest and a highest value. Equal ends leave a single choice, as with Fee's Vitesse, 10 to 10;
// both default to 0.
struct Limits {
    int minimum = 0;
    int maximum = 0;
};

// The six attributes bought with demi-points, in the order of the sheet's rows.
enum class Attribute { PointDeVie, Force, Endurance, Initiative, Vitesse, Chance };
// Kept by hand in step with Attribute. It sizes each profile's limits and the sheet's arrays of
// attribute controls, so a new attribute needs a new count, a new pair in every profile and a new
// sheet row.
inline constexpr std::size_t kAttributeCount = 6;

// Everything a race brings to the sheet. The profiles are constant data of the program.
struct RaceProfile {
    // Repeats the row's own position. ProfileOf() goes by position and does not compare this
    // field, while the sheet's table uses it to find the option to select; a row out of place
    // would make the two disagree.
    Race race;
    std::string_view caption;  // the caption of the race's option button
    std::string_view word;     // ends the attack panel's sentence
    // Shown in one label together with its heading, so the race's name in capitals is part of the
    // text.
    std::string_view description;
    std::string_view capacity;
    std::string_view vice;
    // The demi-points granted before anything is paid: 100 for each race but Fee, who gets 83.
    int total = 0;
    // For Homme the price is 20, of which 11 is the cheapest attack (attackCost.minimum), leaving
    // 9 for the attributes.
    int price = 0;  // what the starting sheet and the cheapest allowed attack cost
    // In the order of Attribute. A pair left out of a row would silently become 0 to 0.
    std::array<Limits, kAttributeCount> attributes{};
    // Held apart from the attributes because it bounds a price in demi-points, not a value on the
    // sheet. Fee has 0 to 0.
    Limits attackCost;
    // 25 for Magicien and 5 for every other race.
    int magicPoints = 0;

    // Homme starts with 100 - 20 = 80 and Fee with 83 - 57 = 26. Nothing stops the result going
    // below zero, so a profile's price must not exceed its total.
    constexpr int StartingBalance() const { return total - price; }
    // Uses the attribute's value as the index: Initiative is 3, which for Homme gives 0 to 46. The
    // pair is returned as a copy.
    constexpr Limits Of(Attribute a) const { return attributes[static_cast<std::size_t>(a)]; }
};

// One row per race, in the order of the option buttons Option1 to Option8.
inline constexpr std::array<RaceProfile, 8> kRaceProfiles{{
    {.race = Race::Magicien,
     .caption = "Magicien/Magicienne",
     .word = "magicien.",
     .description =
         "MAGICIEN : Le magicien a un don pour les forces surnaturel qu'il peut développé au long de sa vie, il orientera la couleur de sa magie suivant son inspiration mais pourra invoquer des sort élémentaire dans n'importe quel domaine. Il a conscience de sa puissance et veut l'exploiter au maximum, même si ses intentions sont bonnes sa destinée peut vite tourné.",
     .capacity = "CAPACITE : Magie (blanc, bleu, noir, rouge, vert)",
     .vice = "VICE : Corruption",
     .total = 100,
     .price = 24,
     .attributes = {{{2, 8}, {1, 6}, {2, 8}, {0, 36}, {2, 9}, {0, 48}}},
     .attackCost = {8, 15},
     .magicPoints = 25},
    {.race = Race::Homme,
     .caption = "Homme/Femme",
     .word = "homme.",
     .description =
         "HOMME : L'homme à un contact facile avec toute sorte de créature, il est rusé et intelligent, il peut manipuler les créatures faibles. Cependant il est Avare et lorsqu'il est en groupe il est souvent détesté car il veut toujours une part plus importante du butin.",
     .capacity = "CAPACITE : Charisme",
     .vice = "VICE : Avarice",
     .total = 100,
     .price = 20,
     .attributes = {{{1, 7}, {1, 8}, {1, 8}, {0, 46}, {1, 8}, {0, 42}}},
     .attackCost = {11, 22},
     .magicPoints = 5},
    {.race = Race::Barbare,
     .caption = "Barbare",
     .word = "barbare.",
     .description =
         "BARBARE : Il agit sans réfléchir, aime les combats et maîtrise parfaitement n'importe quelle arme. Un barbare ne contrôle pas sa force et peut tuer involontairement des innocents dans une bagarre.",
     .capacity = "CAPACITE : Combativité",
     .vice = "VICE : Inconscience",
     .total = 100,
     .price = 36,
     .attributes = {{{3, 9}, {2, 8}, {3, 9}, {0, 30}, {1, 6}, {0, 30}}},
     .attackCost = {15, 29},
     .magicPoints = 5},
    {.race = Race::Troll,
     .caption = "Troll",
     .word = "troll.",
     .description =
         "TROLL : Cette créature et craint par beaucoup et détesté mais très forte, un Troll peut obtenir des informations des faibles et des traîtres s'il ne l'a pas tué avant. Il n'a pas de raison et suis un groupe seulement si on lui oblige par un pouvoir magique, sinon il restera sauvage et il ne différencie pas le bien du mal, pour la plupart des aventuriers c'est dangereux d'avoir un Troll dans son équipe mais si on arrive à l'apprivoisé c'est un avantage certain.",
     .capacity = "CAPACITE : Brutalité",
     .vice = "VICE : Confus",
     .total = 100,
     .price = 36,
     .attributes = {{{3, 9}, {2, 8}, {4, 10}, {0, 30}, {1, 7}, {0, 32}}},
     .attackCost = {14, 28},
     .magicPoints = 5},
    {.race = Race::Nain,
     .caption = "Nain/Naine",
     .word = "nain.",
     .description =
         "NAIN : Il a le don de camouflage et peut passé inaperçu quand il veut. Le nain est très lent et s'il se déplace en groupe il le ralenti considérablement, obligeant ses amis à prendre des décisions sur leurs aventures.",
     .capacity = "CAPACITE : Camouflage",
     .vice = "VICE : Lenteur",
     .total = 100,
     .price = 31,
     .attributes = {{{3, 8}, {2, 9}, {2, 9}, {0, 50}, {1, 5}, {0, 30}}},
     .attackCost = {11, 21},
     .magicPoints = 5},
    {.race = Race::Elfe,
     .caption = "Elfe",
     .word = "elfe.",
     .description =
         "ELFE : Plus sage de toute les créature, quand un elfe prend une décision c'est toujours la meilleur. Il n'a pas de défaut apparent mais sa longue vie lui a permis d'être plus vigilant, il redoute un danger quelconque.",
     .capacity = "CAPACITE : Sagesse",
     .vice = "VICE : Peur",
     .total = 100,
     .price = 21,
     .attributes = {{{1, 5}, {1, 5}, {1, 9}, {0, 50}, {2, 8}, {0, 50}}},
     .attackCost = {10, 19},
     .magicPoints = 5},
    {.race = Race::Voleur,
     .caption = "Voleur/Voleuse",
     .word = "voleur.",
     .description =
         "VOLEUR : Le voleur peut crocheter des serrures, il est rapide et agile, discret, et a le don de pickpocket. Il est indépendant et solitaire et n'aime pas recevoir d'ordre d'autre créatures, il est malhonnête et peut voler ses propres amis à leur insu sans se faire repéré.",
     .capacity = "CAPACITE : Agilité",
     .vice = "VICE : Malhonnêteté",
     .total = 100,
     .price = 17,
     .attributes = {{{1, 4}, {1, 7}, {1, 9}, {0, 54}, {2, 10}, {0, 58}}},
     .attackCost = {6, 11},
     .magicPoints = 5},
    {.race = Race::Fee,
     .caption = "Fée",
     .word = "fée.",
     .description =
         "FEE : La fée voit bien dans l'obscurité et peut voler dans les airs sans se faire repéré par la plupart des créatures grâce à sa petite taille. Une fée est trop petite et trop faible pour participé à n'importe quel combat.",
     .capacity = "CAPACITE : Lévitation, Reconnaissance",
     .vice = "VICE : Inoffensive",
     .total = 83,
     .price = 57,
     .attributes = {{{0, 0}, {0, 0}, {1, 8}, {0, 0}, {10, 10}, {72, 100}}},
     .attackCost = {0, 0},
     .magicPoints = 5},
}};

// Homme has the value 1 and so yields the second row. The index is not checked, so the argument
// must be one of the eight named races. The reference points into constant data and stays valid
// for the whole run.
constexpr const RaceProfile& ProfileOf(Race race) {
    return kRaceProfiles[static_cast<std::size_t>(race)];
}

}  // namespace forms
