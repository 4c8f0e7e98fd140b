// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroSummary.h"

#include <cctype>
#include <string_view>

#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "model/Numbers.h"
#include "rules/Wording.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/race/RaceRules.h"

namespace hero {

namespace {

namespace sheet = forms::form2::controls;
using model::FormModel;

int Number(const FormModel& m, model::ControlId id) { return static_cast<int>(m.CaptionValue(id)); }

// Reads the digits at the front of `text` and drops them; nullopt when there are none.
std::optional<int> TakeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && n < 3 && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
    if (n == 0) return std::nullopt;
    const int value = static_cast<int>(model::ParseCaptionNumber(text.substr(0, n)));
    text.remove_prefix(n);
    return value;
}

// The attack button carries the dice that "Valider" bought, as "1D12+3".
std::optional<rules::attack::AttackDice> ParseDice(std::string_view text) {
    rules::attack::AttackDice dice;
    const auto count = TakeDigits(text);
    if (!count || text.empty() || text.front() != 'D') return std::nullopt;
    text.remove_prefix(1);
    const auto faces = TakeDigits(text);
    if (!faces || text.empty() || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    dice.sign = text.front();
    text.remove_prefix(1);
    const auto bonus = TakeDigits(text);
    if (!bonus || !text.empty()) return std::nullopt;
    dice.count = *count;
    dice.faces = *faces;
    dice.bonus = *bonus;
    return dice;
}

}  // namespace

HeroSummary Summarise(const FormModel& m) {
    HeroSummary s;
    s.race = rules::race::SelectedRace(m);
    s.raceCaption = std::string(rules::race::ProfileOf(s.race).caption);
    // Confirmation locks the race frame for good.
    s.raceConfirmed = !m.Enabled(sheet::kRaceFrame);
    s.demiPoints = Number(m, sheet::kBalance);
    for (std::size_t i = 0; i < rules::attributes::kAttributeRows.size(); ++i) {
        const auto& row = rules::attributes::kAttributeRows[i];
        s.attributes[i] = {.attribute = row.attribute,
                           .name = std::string(rules::HeadingWord(
                               forms::form2::layout::kSheetRows[i].headingCaption)),
                           .value = Number(m, row.value),
                           .minimum = Number(m, row.minimum),
                           .maximum = Number(m, row.maximum)};
    }
    // What the attack cost is held apart from the button while it is paid; opening the panel
    // gives it back and leaves the button's text until the panel closes.
    if (Number(m, sheet::kHeldAttackCost) != 0) s.attack = ParseDice(m.Caption(sheet::kAttack));
    for (std::size_t row = 0; row < rules::magic::kMagicColours.size(); ++row) {
        const rules::magic::MagicColour colour = rules::magic::kMagicColours[row];
        int level = 0;
        for (int column = 1; column <= forms::kMagicColumns; ++column) {
            if (m.Checked(rules::magic::Box(colour, column))) ++level;
        }
        s.magic[row] = {
            .colour = colour,
            .name = std::string(rules::HeadingWord(forms::form2::layout::kColourRows[row])),
            .level = level};
    }
    s.magicPoints = Number(m, sheet::kMagicPoints);
    s.finished = s.raceConfirmed && s.demiPoints == 0;
    return s;
}

std::string DiceText(const rules::attack::AttackDice& dice) {
    return std::to_string(dice.count) + "D" + std::to_string(dice.faces) + dice.sign +
           std::to_string(dice.bonus);
}

}  // namespace hero
