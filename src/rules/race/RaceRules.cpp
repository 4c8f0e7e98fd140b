// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/race/RaceRules.h"

#include <algorithm>
#include <array>

#include "forms/SheetControls.h"
#include "rules/race/RaceConfirmation.h"

namespace rules::race {

namespace {

using model::ControlId;
using model::Event;
using model::FormModel;
using namespace forms::form2::controls;

// Confirming the Fee takes away the attack and the four attributes that it cannot raise.
constexpr std::array<ControlId, 5> kFeeLocked{
    kAttack, ControlsOf(Attribute::PointDeVie).plus, ControlsOf(Attribute::Force).plus,
    ControlsOf(Attribute::Vitesse).plus, ControlsOf(Attribute::Initiative).plus};

void SelectRace(FormModel& m, std::size_t row) { ApplyRaceProfile(m, kRaceProfiles[row]); }

void ConfirmRace(FormModel& m, std::size_t) {
    const Race race = SelectedRace(m);
    if (race == Race::Troll) {
        // Refused, and nothing written: the magic grid stays closed until a race is accepted,
        // so no box can be ticked on a sheet that a later selection would overwrite.
        m.Host().ShowMessage(kTrollRefusalTitle, kTrollRefusalText);
        return;
    }
    AcceptRace(m, race);
}

}  // namespace

void AcceptRace(FormModel& m, Race race) {
    m.SetEnabled(kMagicFrame, true);
    m.SetCaptionValue(kMagicPoints, ProfileOf(race).magicPoints);
    if (race == Race::Fee) {
        for (ControlId button : kFeeLocked) m.SetEnabled(button, false);
    }
    m.SetEnabled(kRaceFrame, false);
    m.SetVisible(kSheetFrame, true);
}

void ApplyRaceProfile(FormModel& m, const RaceProfile& profile) {
    // The nudge: each minimum goes down by one and back, so its Change handler puts the value
    // back to the minimum even when the new race has the same minimum as the old one.
    for (const LimitLabels& limits : kLimitLabels) {
        m.SetCaptionValue(limits.minimum, m.CaptionValue(limits.minimum) - 1);
    }
    for (const LimitLabels& limits : kLimitLabels) {
        m.SetCaptionValue(limits.minimum, m.CaptionValue(limits.minimum) + 1);
    }

    m.SetCaption(kRaceWord, profile.word);
    m.SetCaption(kRaceDescription, profile.description);
    m.SetCaption(kRaceCapacity, profile.capacity);
    m.SetCaption(kRaceVice, profile.vice);

    // The balance comes before the limits, so the maxima's handlers have the last word on the
    // plus buttons.
    m.SetCaptionValue(kBalance, profile.StartingBalance());

    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        m.SetCaptionValue(kLimitLabels[i].minimum, profile.attributes[i].minimum);
        m.SetCaptionValue(kLimitLabels[i].maximum, profile.attributes[i].maximum);
    }
    m.SetCaptionValue(kAttackCostMinimum, profile.attackCost.minimum);
    m.SetCaptionValue(kAttackCostMaximum, profile.attackCost.maximum);

    m.SetCaptionValue(kMagicPoints, profile.magicPoints);
}

Race SelectedRace(const FormModel& m) {
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        if (m.Selected(kRaceOptions[i])) return kRaceProfiles[i].race;
    }
    return Race::Homme;  // one option of the group is always selected
}

bool TakenByTheFee(const FormModel& m, ControlId button) {
    // The race frame goes off at the confirmation and never comes back.
    if (m.Enabled(kRaceFrame) || SelectedRace(m) != Race::Fee) return false;
    return std::find(kFeeLocked.begin(), kFeeLocked.end(), button) != kFeeLocked.end();
}

void BindRaceRules(FormModel& form2) {
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        form2.Bind(kRaceOptions[i], Event::Click, SelectRace, i);
    }
    form2.Bind(kConfirmRace, Event::Click, ConfirmRace);
}

}  // namespace rules::race
