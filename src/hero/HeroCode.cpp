// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hero/CodeAlphabet.h"
#include "hero/CodeCheck.h"
#include "rules/attributes/AttributeRow.h"

namespace hero {

namespace {

using rules::attack::AttackDice;
using rules::attack::kFacesLadder;
using rules::race::RaceProfile;
using Number = std::uint64_t;

// The fields of a confirmed hero in the order of their digits, least significant first: the
// five magic levels, the attack, then the six attributes, Chance last. Each digit runs over
// what the sheet can hold for the race, so the number is as small as the races allow.
constexpr std::size_t kMagicFields = 5;
// With five magic levels the attack is field 5 and the attributes start at field 6. Reordering the
// fields would make codes already handed out read as other heroes.
constexpr std::size_t kAttackField = kMagicFields;
constexpr std::size_t kFirstAttributeField = kAttackField + 1;
constexpr std::size_t kFieldCount = kFirstAttributeField + rules::race::kAttributeCount;
constexpr std::size_t kTopField = kFieldCount - 1;

constexpr Number kMagicRadix = 6;                                 // levels 0 to 5
constexpr Number kBonusRadix = 2 * rules::attack::kMaxBonus + 1;  // -5 to +5
constexpr Number kDiceRadix = rules::attack::kMaxCount * kFacesLadder.size() * kBonusRadix;
// No attack, or one of the panel's dice, whatever the race: the sheet decides which it allows.
constexpr Number kAttackRadix = 1 + kDiceRadix;
// The race is the lowest digit of the payload, below all the hero's fields, because the radices of
// the other fields can only be known once the race is read.
constexpr Number kRaceRadix = rules::race::kRaceProfiles.size();

using Radices = std::array<Number, kFieldCount>;
using Digits = std::array<Number, kFieldCount>;

// What one press of the attribute's plus button adds: Initiative and Chance go by two.
constexpr int Step(std::size_t attribute) {
    return rules::attributes::kAttributeRows[attribute].step;
}

// Counts the values each field can take. An attribute running from 4 to 12 in steps of 2 has (12 -
// 4) / 2 + 1 = 5 of them.
constexpr Radices RadicesOf(const RaceProfile& profile) {
    Radices r{};
    for (std::size_t i = 0; i < kMagicFields; ++i) r[i] = kMagicRadix;
    r[kAttackField] = kAttackRadix;
    for (std::size_t a = 0; a < rules::race::kAttributeCount; ++a) {
        const auto limits = profile.attributes[a];
        r[kFirstAttributeField + a] =
            static_cast<Number>((limits.maximum - limits.minimum) / Step(a) + 1);
    }
    return r;
}

constexpr Number Product(const Radices& r) {
    Number p = 1;
    for (const Number n : r) p *= n;
    return p;
}

// The confirmed heroes of a race, and one more for the race selected but not confirmed.
constexpr Number HeroesOf(const RaceProfile& profile) { return 1 + Product(RadicesOf(profile)); }

// Nine symbols of five bits make 45 bits, so a payload must stay below 2^45.
constexpr Number kPayloadLimit = Number{1} << (kSymbolBits * kPayloadSymbols);

// The race with the most heroes sets the bound, since every race gets the same share of the
// payloads. Widening an attribute's range or adding a race can stop the build here.
constexpr bool EveryHeroFits() {
    Number most = 0;
    for (const RaceProfile& p : rules::race::kRaceProfiles) most = std::max(most, HeroesOf(p));
    return most * kRaceRadix <= kPayloadLimit;
}
static_assert(EveryHeroFits(), "nine symbols no longer hold every race's heroes");

// The radix divides the range by the step and rounds down, so a remainder would leave the maximum
// without a digit: 0 to 5 by 2 would reach only 0, 2 and 4.
constexpr bool StepsFit() {
    for (const RaceProfile& p : rules::race::kRaceProfiles) {
        for (std::size_t a = 0; a < rules::race::kAttributeCount; ++a) {
            if ((p.attributes[a].maximum - p.attributes[a].minimum) % Step(a) != 0) return false;
        }
    }
    return true;
}
static_assert(StepsFit(), "an attribute's range is not a whole number of its steps");

// No attack is the valid digit 0, while nullopt means dice that the code cannot express. Callers
// must keep the two apart.
std::optional<Number> AttackDigit(const std::optional<AttackDice>& attack) {
    if (!attack) return 0;
    const AttackDice& d = *attack;
    const auto faces = std::find(kFacesLadder.begin(), kFacesLadder.end(), d.faces);
    // A bonus of zero must carry '+', as AttackOfDigit gives it back: "-0" would not survive the
    // round trip.
    const bool signOk = d.sign == '+' || (d.sign == '-' && d.bonus > 0);
    if (d.count < rules::attack::kMinCount || d.count > rules::attack::kMaxCount ||
        faces == kFacesLadder.end() || !signOk || d.bonus < 0 ||
        d.bonus > rules::attack::kMaxBonus) {
        return std::nullopt;
    }
    const int signedBonus = d.sign == '-' ? -d.bonus : d.bonus;
    const auto count = static_cast<Number>(d.count - rules::attack::kMinCount);
    const auto face = static_cast<Number>(faces - kFacesLadder.begin());
    const auto bonus = static_cast<Number>(signedBonus + rules::attack::kMaxBonus);
    // The bonus varies fastest, then the faces, then the count. With the lowest count, the
    // ladder's first die and a bonus of -3, this is 1 + 0 + (-3 + 5) = 3.
    return 1 + (count * kFacesLadder.size() + face) * kBonusRadix + bonus;
}

// Undoes AttackDigit by peeling off bonus, faces and count in that order. Digit 3 leaves 2, and 2
// - 5 gives back -3, stored as '-' and 3. Here nullopt means a hero without an attack, not a
// failure.
std::optional<AttackDice> AttackOfDigit(Number digit) {
    if (digit == 0) return std::nullopt;
    Number rest = digit - 1;
    const int signedBonus = static_cast<int>(rest % kBonusRadix) - rules::attack::kMaxBonus;
    rest /= kBonusRadix;
    AttackDice d;
    d.faces = kFacesLadder[rest % kFacesLadder.size()];
    d.count = static_cast<int>(rest / kFacesLadder.size()) + rules::attack::kMinCount;
    d.sign = signedBonus < 0 ? '-' : '+';
    d.bonus = signedBonus < 0 ? -signedBonus : signedBonus;
    return d;
}

// Turns each field into its digit, or returns nullopt when a value has none: a magic level outside
// 0 to 5, dice off the panel, an attribute below its minimum or between two steps.
std::optional<Digits> DigitsOf(const HeroContent& hero, const RaceProfile& profile,
                               const Radices& radices) {
    Digits d{};
    for (std::size_t i = 0; i < kMagicFields; ++i) {
        if (hero.magic[i] < 0 || static_cast<Number>(hero.magic[i]) >= kMagicRadix) return {};
        d[i] = static_cast<Number>(hero.magic[i]);
    }
    const auto attack = AttackDigit(hero.attack);
    if (!attack) return {};
    d[kAttackField] = *attack;
    for (std::size_t a = 0; a < rules::race::kAttributeCount; ++a) {
        const int above = hero.attributes[a] - profile.attributes[a].minimum;
        if (above < 0 || above % Step(a) != 0) return {};
        const std::size_t field = kFirstAttributeField + a;
        d[field] = static_cast<Number>(above / Step(a));
        // The last digit alone may pass its race's maximum: the code can say so, the sheet
        // will refuse it.
        if (field != kTopField && d[field] >= radices[field]) return {};
    }
    return d;
}

std::string Written(std::span<const int> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % kCodeGroup == 0) text += '-';
        text += SymbolOf(values[i]);
    }
    return text;
}

std::string Spell(Number payload) {
    std::vector<int> values{*ValueOfSymbol(kCodeVersion)};
    for (std::size_t i = kPayloadSymbols; i-- > 0;) {
        values.push_back(static_cast<int>((payload >> (kSymbolBits * i)) & 31));
    }
    values.push_back(CheckValue(values));
    return Written(values);
}

std::vector<CodeSlip> SlipsOf(const std::vector<int>& values, const std::string& typed) {
    std::vector<CodeSlip> slips;
    for (CheckMend& mend : MendsOfOneSlip(values)) {
        slips.push_back({Written(mend.values), mend.position, mend.swapped,
                         typed.substr(mend.position, mend.swapped ? 2 : 1)});
    }
    return slips;
}

std::string Miscopied(std::string_view why) { return "code mal recopié : " + std::string(why); }

std::string Shown(char c) {
    // Bytes of accented letters may be negative as plain char. Made unsigned they fall above 0x7F
    // and are described in words, since one byte of a longer character cannot be shown alone.
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F) return std::string("« ") + c + " »";
    return "un caractère qui n'est ni une lettre ni un chiffre";
}

std::string SymbolCount(std::size_t n) {
    return std::to_string(n) + (n < 2 ? " caractère" : " caractères");
}

// The hero that the number spells. The last field takes whatever is left: past the race's
// maximum it is read as one step past, which is all the sheet needs to refuse it.
HeroContent HeroOfNumber(Number payload) {
    const auto& profile = rules::race::kRaceProfiles[payload % kRaceRadix];
    Number rest = payload / kRaceRadix;
    if (rest == 0) return UnconfirmedHero(profile.race);
    rest -= 1;
    const Radices radices = RadicesOf(profile);
    Digits d{};
    for (std::size_t i = 0; i < kTopField; ++i) {
        d[i] = rest % radices[i];
        rest /= radices[i];
    }
    d[kTopField] = std::min(rest, radices[kTopField]);

    HeroContent hero;
    hero.race = profile.race;
    hero.confirmed = true;
    for (std::size_t i = 0; i < kMagicFields; ++i) hero.magic[i] = static_cast<int>(d[i]);
    hero.attack = AttackOfDigit(d[kAttackField]);
    for (std::size_t a = 0; a < rules::race::kAttributeCount; ++a) {
        hero.attributes[a] =
            profile.attributes[a].minimum + Step(a) * static_cast<int>(d[kFirstAttributeField + a]);
    }
    return hero;
}

}  // namespace

// Builds the payload as race + kRaceRadix * rest, where rest is 0 for an unconfirmed hero and 1 +
// index for a confirmed one. HeroOfNumber takes it apart in the reverse order, so the two must
// change together. The race's enum value is used as its index in kRaceProfiles.
std::optional<std::string> EncodeContent(const HeroContent& hero) {
    const auto race = static_cast<std::size_t>(hero.race);
    if (race >= kRaceRadix) return std::nullopt;
    const RaceProfile& profile = rules::race::kRaceProfiles[race];
    if (!hero.confirmed) {
        // The code of an unconfirmed hero holds nothing but the race, so a hero with anything else
        // set is refused rather than shortened.
        if (hero != UnconfirmedHero(hero.race)) return std::nullopt;
        return Spell(race);
    }
    const Radices radices = RadicesOf(profile);
    const auto digits = DigitsOf(hero, profile, radices);
    if (!digits) return std::nullopt;
    Number index = 0;
    // Goes from the top field down, which leaves field 0 least significant, as decoding expects.
    // With two fields of radix 6, a high digit 2 and a low digit 4 give 2 * 6 + 4 = 16; then 16 %
    // 6 is 4 and 16 / 6 is 2.
    for (std::size_t i = kFieldCount; i-- > 0;) {
        // The top digit may pass its radix, so EveryHeroFits does not bound the index. Testing
        // before the multiplication keeps it from growing past the payload's room.
        const Number limit = (kPayloadLimit / kRaceRadix - 1) / radices[i];
        if (index > limit) return std::nullopt;
        index = index * radices[i] + (*digits)[i];
    }
    const Number rest = 1 + index;
    // With rest below this quotient, race + kRaceRadix * rest stays under kPayloadLimit, whatever
    // the race.
    if (rest >= kPayloadLimit / kRaceRadix) return std::nullopt;
    return Spell(race + kRaceRadix * rest);
}

std::optional<std::string> EncodeCode(const HeroSummary& summary) {
    return EncodeContent(ContentOf(summary));
}

CodeRead DecodeCode(std::string_view text) {
    // A code pasted with its surroundings may be long; nothing past this is read.
    constexpr std::size_t kMostSymbols = kMaxCheckedSymbols + 1;
    std::vector<int> values;
    std::string typed;  // the symbols as the player typed them, one a value
    for (const char c : text) {
        if (IsCodeSeparator(c)) continue;
        const auto value = ValueOfSymbol(c);
        if (!value)
            return {.hero = {}, .error = Miscopied(Shown(c) + " ne peut pas figurer dans un code")};
        if (values.size() == kMostSymbols) {
            return {.hero = {},
                    .error = Miscopied("un code a " + SymbolCount(kCodeSymbolCount) +
                                       ", celui-ci bien plus")};
        }
        values.push_back(*value);
        typed.push_back(c);
    }
    if (values.size() < 2) {
        return {.hero = {},
                .error = Miscopied(SymbolCount(values.size()) + " au lieu de " +
                                   std::to_string(kCodeSymbolCount))};
    }
    // One symbol left out or typed twice is said as such, rather than as the check symbol that
    // it throws off too.
    if ((values.size() + 1 == kCodeSymbolCount || values.size() == kCodeSymbolCount + 1) &&
        WhyRulesRefused("ce code", values.front()).empty()) {
        return {.hero = {},
                .error = Miscopied(values.size() < kCodeSymbolCount ? "il manque un signe"
                                                                    : "un signe de trop")};
    }
    const std::span<const int> checked(values.data(), values.size() - 1);
    if (CheckValue(checked) != values.back()) {
        // The last symbol checks the others, but the slip may be anywhere: which one is what
        // the codes one slip away can tell (CodeSlips.h).
        return {.hero = {},
                .error = Miscopied("l'un des signes est faux, le contrôle ne dit pas lequel"),
                .slips = values.size() == kCodeSymbolCount ? SlipsOf(values, typed)
                                                           : std::vector<CodeSlip>{}};
    }
    if (std::string why = WhyRulesRefused("ce code", values.front()); !why.empty()) {
        return {.hero = {}, .error = std::move(why)};
    }
    if (values.size() != kCodeSymbolCount) {
        return {.hero = {},
                .error = Miscopied(SymbolCount(values.size()) + " au lieu de " +
                                   std::to_string(kCodeSymbolCount))};
    }
    Number payload = 0;
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        payload = (payload << kSymbolBits) | static_cast<Number>(values[i]);
    }
    return {.hero = HeroOfNumber(payload), .error = {}};
}

}  // namespace hero
