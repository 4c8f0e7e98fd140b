// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReadingOrder.h"

#include <array>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"

namespace ui {

namespace {

namespace dialog = forms::form1::controls;

constexpr std::array kForm1Order{dialog::kRandomHero, dialog::kRandomRace, dialog::kCustomHero,
                                 dialog::kOpenSheet, dialog::kQuit};

std::vector<model::ControlId> Form2Order() {
    using namespace forms::form2::controls;
    std::vector<model::ControlId> order(kRaceOptions.begin(), kRaceOptions.end());
    order.push_back(kConfirmRace);
    // Each row as it reads, from left to right: minus, then plus.
    for (const AttributeControls& row : kAttributeControls) {
        order.push_back(row.minus);
        order.push_back(row.plus);
    }
    order.push_back(kAttack);
    order.insert(order.end(), kMagicGridBoxes.begin(), kMagicGridBoxes.end());
    // The dice first, raising then lowering, as their two rows of buttons read; then the
    // answer on the panel's right.
    for (const auto id : {kCountUp, kFacesUp, kBonusUp, kCountDown, kFacesDown, kBonusDown,
                          kConfirmAttack, kCancelAttack, kQuit}) {
        order.push_back(id);
    }
    // Never shown, so never visited; kept in the chain so that it holds every button.
    for (const auto id :
         {kEnableRaceFrame, kBalanceToTen, kShowBonusCopies, kShowSheetFrame, kShowLimits}) {
        order.push_back(id);
    }
    return order;
}

}  // namespace

std::vector<model::ControlId> ReadingOrder(const model::FormModel& window) {
    if (window.Window().Name() == forms::form1::kWindow.name) {
        return {kForm1Order.begin(), kForm1Order.end()};
    }
    if (window.Window().Name() == forms::form2::kWindow.name) return Form2Order();
    return {};
}

}  // namespace ui
