// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"
#include "rules/attributes/AttributeRow.h"

namespace rules::attributes {

// The limit tests compare the captions as texts, never by order: a value stops at a limit only
// by landing on it. The purchase, the balance and the buttons' hints all ask these.
inline bool AtMaximum(const model::FormModel& form2, const AttributeRow& row) {
    return form2.Caption(row.value) == form2.Caption(row.maximum);
}

inline bool AtMinimum(const model::FormModel& form2, const AttributeRow& row) {
    return form2.Caption(row.value) == form2.Caption(row.minimum);
}

// The price of a step is also the smallest balance that enables the plus button.
inline bool Affords(double balance, const AttributeRow& row) { return balance >= row.price; }

}  // namespace rules::attributes
