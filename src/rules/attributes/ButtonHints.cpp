#include "rules/attributes/ButtonHints.h"

#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attributes/RowLimits.h"

namespace rules::attributes {

namespace {

using namespace forms::form2::controls;

std::string Signed(char sign, int step) { return sign + std::to_string(step); }

// The reason goes on its own line, so that the offer stays readable above it.
std::string WithReason(std::string offer, std::string_view reason) {
    if (reason.empty()) return offer;
    offer += '\n';
    offer += reason;
    return offer;
}

}  // namespace

std::string_view AttributeName(const AttributeRow& row) {
    const auto& heading = forms::form2::layout::kSheetRows[static_cast<std::size_t>(row.attribute)];
    return HeadingWord(heading.headingCaption);
}

std::string PlusHint(const model::FormModel& m, const AttributeRow& row) {
    std::string offer = Signed('+', row.step) + " " + std::string(AttributeName(row)) +
                        " pour " + DemiPoints(row.price);
    if (m.Enabled(row.plus)) return offer;
    // At the maximum no balance would help, so that reason comes first and alone.
    if (AtMaximum(m, row)) return WithReason(std::move(offer), "Maximum de la race atteint");
    const double balance = m.CaptionValue(kBalance);
    if (!Affords(balance, row)) {
        return WithReason(std::move(offer), "Il vous reste " + DemiPoints(balance));
    }
    return offer;
}

std::string MinusHint(const model::FormModel& m, const AttributeRow& row) {
    std::string offer = Signed('-', row.step) + " " + std::string(AttributeName(row)) + ", " +
                        CountOf(row.price, "demi-point rendu", "demi-points rendus");
    if (!m.Enabled(row.minus) && AtMinimum(m, row)) {
        return WithReason(std::move(offer), "Minimum de la race atteint");
    }
    return offer;
}

std::string ButtonHint(const model::FormModel& m, model::ControlId button) {
    for (const AttributeRow& row : kAttributeRows) {
        if (button == row.plus) return PlusHint(m, row);
        if (button == row.minus) return MinusHint(m, row);
    }
    return {};
}

}  // namespace rules::attributes
