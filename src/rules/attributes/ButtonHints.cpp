// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attributes/ButtonHints.h"

#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attributes/RowLimits.h"
#include "rules/race/RaceRules.h"

namespace rules::attributes {

namespace {

using namespace forms::form2::controls;

std::string Signed(char sign, int step) { return sign + std::to_string(step); }

std::string PlusOffer(const AttributeRow& row) {
    return Signed('+', row.step) + " " + std::string(AttributeName(row)) + " pour " +
           DemiPoints(row.price);
}

std::string MinusOffer(const AttributeRow& row) {
    return Signed('-', row.step) + " " + std::string(AttributeName(row)) + ", " +
           CountOf(row.price, "demi-point rendu", "demi-points rendus");
}

// Empty while the button is on. At the maximum no balance would help, so that reason comes
// before the balance; the fée's own refusal comes before both, since neither would lift it.
std::string PlusReason(const model::FormModel& m, const AttributeRow& row) {
    if (m.Enabled(row.plus)) return {};
    if (race::TakenByTheFee(m, row.plus)) {
        return "Une fée ne peut pas augmenter " + std::string(AttributeName(row));
    }
    if (AtMaximum(m, row)) return "Maximum de la race atteint : " + m.Caption(row.maximum);
    const double balance = m.CaptionValue(kBalance);
    if (!Affords(balance, row)) return "Il vous reste " + DemiPoints(balance);
    return {};
}

std::string MinusReason(const model::FormModel& m, const AttributeRow& row) {
    if (m.Enabled(row.minus) || !AtMinimum(m, row)) return {};
    return "Minimum de la race atteint : " + m.Caption(row.minimum);
}

// The offer, then the reason on its own line so that the offer stays readable above it, or,
// with no reason, the limit that the button goes towards.
std::string Hint(std::string offer, const std::string& reason, const std::string& limit) {
    return WithLine(std::move(offer), reason.empty() ? limit : reason);
}

}  // namespace

std::string_view AttributeName(const AttributeRow& row) {
    const auto& heading = forms::form2::layout::kSheetRows[static_cast<std::size_t>(row.attribute)];
    return HeadingWord(heading.headingCaption);
}

std::string PlusHint(const model::FormModel& m, const AttributeRow& row) {
    return Hint(PlusOffer(row), PlusReason(m, row),
                "Maximum de la race : " + m.Caption(row.maximum));
}

std::string MinusHint(const model::FormModel& m, const AttributeRow& row) {
    return Hint(MinusOffer(row), MinusReason(m, row),
                "Minimum de la race : " + m.Caption(row.minimum));
}

std::string ButtonHint(const model::FormModel& m, model::ControlId button) {
    for (const AttributeRow& row : kAttributeRows) {
        if (button == row.plus) return PlusHint(m, row);
        if (button == row.minus) return MinusHint(m, row);
    }
    return {};
}

std::string ButtonOffReason(const model::FormModel& m, model::ControlId button) {
    for (const AttributeRow& row : kAttributeRows) {
        if (button == row.plus) return PlusReason(m, row);
        if (button == row.minus) return MinusReason(m, row);
    }
    return {};
}

std::string RowStatus(const model::FormModel& m, const AttributeRow& row) {
    return std::string(AttributeName(row)) + " : " + m.Caption(row.value) + ", " +
           RemainingDemiPoints(m.CaptionValue(kBalance));
}

}  // namespace rules::attributes
