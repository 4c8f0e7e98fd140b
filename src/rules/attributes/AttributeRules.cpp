// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attributes/AttributeRules.h"

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/Balance.h"
#include "rules/attributes/RowLimits.h"

namespace rules::attributes {

namespace {

using namespace forms::form2::controls;
using model::Event;
using model::FormModel;

// Buys one step. The balance's handler sets every plus button inside the write; the clicked
// row then has the last word on its own buttons.
void BuyStep(FormModel& m, std::size_t index) {
    const AttributeRow& row = kAttributeRows[index];
    m.SetCaptionValue(row.value, m.CaptionValue(row.value) + row.step);
    m.SetCaptionValue(kBalance, m.CaptionValue(kBalance) - row.price);
    m.SetEnabled(row.minus, true);
    if (AtMaximum(m, row)) m.SetEnabled(row.plus, false);
}

// Sells one step back for the same price.
void SellStep(FormModel& m, std::size_t index) {
    const AttributeRow& row = kAttributeRows[index];
    m.SetCaptionValue(row.value, m.CaptionValue(row.value) - row.step);
    m.SetCaptionValue(kBalance, m.CaptionValue(kBalance) + row.price);
    m.SetEnabled(row.plus, true);
    if (AtMinimum(m, row)) m.SetEnabled(row.minus, false);
}

// A new minimum puts the value back to it.
void MinimumChanged(FormModel& m, std::size_t index) {
    const AttributeRow& row = kAttributeRows[index];
    m.SetCaptionValue(row.value, m.CaptionValue(row.minimum));
}

// A new maximum above 0 offers the plus button; a maximum of 0 leaves it as it was.
void MaximumChanged(FormModel& m, std::size_t index) {
    const AttributeRow& row = kAttributeRows[index];
    if (m.CaptionValue(row.maximum) > 0) m.SetEnabled(row.plus, true);
}

void SetBalanceToTen(FormModel& m, std::size_t) { m.SetCaptionValue(kBalance, 10); }

}  // namespace

void BindAttributeRules(FormModel& form2) {
    for (std::size_t i = 0; i < kAttributeRows.size(); ++i) {
        const AttributeRow& row = kAttributeRows[i];
        form2.Bind(row.plus, Event::Click, BuyStep, i);
        form2.Bind(row.minus, Event::Click, SellStep, i);
        form2.Bind(row.minimum, Event::Change, MinimumChanged, i);
        form2.Bind(row.maximum, Event::Change, MaximumChanged, i);
    }
    form2.Bind(kBalance, Event::Change, BalanceChanged);
    form2.Bind(kBalanceToTen, Event::Click, SetBalanceToTen);
}

}  // namespace rules::attributes
