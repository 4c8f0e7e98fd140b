// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/focus/FocusRule.h"

#include <array>
#include <string_view>

#include "forms/Form1.h"
#include "forms/StartupControls.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"

namespace rules::focus {

namespace {

using model::ControlId;
using model::FormModel;

// An action that leads the play somewhere else: the focus goes where the player goes on.
struct Lead {
    ControlId acted;
    ControlId then;
};

namespace sheet = forms::form2::controls;
constexpr std::array kSheetLeads{
    Lead{sheet::kConfirmRace, sheet::kSheetFrame},    // race confirmed: on to the attributes
    Lead{sheet::kAttack, sheet::kAttackPanel},        // "Attaque": its panel
    Lead{sheet::kConfirmAttack, sheet::kSheetFrame},  // "Valider": back to the attributes
    Lead{sheet::kCancelAttack, sheet::kSheetFrame},   // "Annuler": back to the attributes
};

bool IsSheet(const FormModel& m) { return m.Window().Name() == forms::form2::kWindow.name; }

std::optional<ControlId> NearestReachableFrame(const FormModel& m, ControlId id) {
    const auto controls = m.Controls();
    for (std::uint16_t at = controls[id.index].container; at != model::kNoContainer;
         at = controls[at].container) {
        if (Reachable(m, ControlId{at})) return ControlId{at};
    }
    return std::nullopt;
}

// The option selected in the group of `option`, if one is: an option group is one stop of the
// keyboard, on its selection.
std::optional<ControlId> SelectedOfGroup(const FormModel& m, ControlId option) {
    const auto controls = m.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlId id{static_cast<std::uint16_t>(i)};
        if (controls[i].Kind() == model::ControlKind::OptionButton &&
            controls[i].container == controls[option.index].container && m.Selected(id)) {
            return id;
        }
    }
    return std::nullopt;
}

bool IsOption(const FormModel& m, ControlId id) {
    return m.Controls()[id.index].Kind() == model::ControlKind::OptionButton;
}

}  // namespace

bool Reachable(const FormModel& m, ControlId id) {
    const auto controls = m.Controls();
    if (id.index >= controls.size()) return false;
    for (std::uint16_t at = id.index; at != model::kNoContainer; at = controls[at].container) {
        if (!controls[at].enabled || !controls[at].visible) return false;
    }
    return true;
}

std::optional<ControlId> FocusAfter(const FormModel& m, ControlId acted) {
    if (acted.index >= m.Controls().size()) return std::nullopt;
    if (IsSheet(m)) {
        for (const Lead& lead : kSheetLeads) {
            if (lead.acted == acted && Reachable(m, lead.then)) return lead.then;
        }
    }
    if (Reachable(m, acted)) {
        // An option chosen by an arrow takes the focus once its choice is drawn.
        if (IsOption(m, acted)) return acted;
        return std::nullopt;
    }
    return NearestReachableFrame(m, acted);
}

std::optional<ControlId> FocusAfterRebuild(const FormModel& m, std::optional<ControlId> focused) {
    if (focused && focused->index < m.Controls().size()) {
        if (Reachable(m, *focused)) {
            if (!IsOption(m, *focused) || m.Selected(*focused)) return std::nullopt;
            const auto selected = SelectedOfGroup(m, *focused);
            if (selected && Reachable(m, *selected)) return selected;
            return std::nullopt;
        }
        if (const auto frame = NearestReachableFrame(m, *focused)) return frame;
    }
    if (const auto option = FocusAtOpening(m)) return option;
    if (IsSheet(m)) {
        for (const Lead& lead : kSheetLeads) {
            if (Reachable(m, lead.then)) return lead.then;
        }
    }
    return std::nullopt;
}

std::optional<ControlId> FocusAtOpening(const FormModel& m) {
    const auto controls = m.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlId id{static_cast<std::uint16_t>(i)};
        if (controls[i].Kind() == model::ControlKind::OptionButton && m.Selected(id) &&
            Reachable(m, id)) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<ControlId> DefaultButton(const FormModel& m) {
    if (m.Window().Name() == forms::form1::kWindow.name) return forms::form1::controls::kOpenSheet;
    return std::nullopt;
}

}  // namespace rules::focus
