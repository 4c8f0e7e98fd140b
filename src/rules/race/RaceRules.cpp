#include "rules/race/RaceRules.h"

#include <algorithm>
#include <array>

#include "forms/Form2.h"
#include "rules/race/RaceConfirmation.h"

namespace rules::race {

namespace {

using forms::form2::Id;
using model::ControlId;
using model::Event;
using model::FormModel;

constexpr std::array<ControlId, 8> kRaceOptions{Id("Option1"), Id("Option2"), Id("Option3"),
                                                Id("Option4"), Id("Option5"), Id("Option6"),
                                                Id("Option7"), Id("Option8")};

// The minimum labels of the six attributes and of the attack's cost, in the order the nudge
// walks them.
constexpr std::array<ControlId, 7> kMinima{Id("Label18"), Id("Label20"), Id("Label22"),
                                           Id("Label24"), Id("Label26"), Id("Label28"),
                                           Id("Label30")};

// Minimum and maximum of each attribute, then of the attack's cost.
constexpr std::array<std::array<ControlId, 2>, 7> kLimits{{
    {Id("Label18"), Id("Label19")},
    {Id("Label20"), Id("Label21")},
    {Id("Label22"), Id("Label23")},
    {Id("Label24"), Id("Label25")},
    {Id("Label26"), Id("Label27")},
    {Id("Label28"), Id("Label29")},
    {Id("Label30"), Id("Label31")},
}};

// Confirming the Fee takes away the attack and the four attributes that it cannot raise.
constexpr std::array<ControlId, 5> kFeeLocked{Id("Command13"), Id("Command3"), Id("Command5"),
                                              Id("Command25"), Id("Command9")};

void SelectRace(FormModel& m, std::size_t row) { ApplyRaceProfile(m, kRaceProfiles[row]); }

void ConfirmRace(FormModel& m, std::size_t) {
    const Race race = SelectedRace(m);
    if (race == Race::Troll) {
        // Refused, and nothing written: the magic grid stays closed until a race is accepted,
        // so no box can be ticked on a sheet that a later selection would overwrite.
        m.Host().ShowMessage(kTrollRefusalTitle, kTrollRefusalText);
        return;
    }
    m.SetEnabled(Id("Frame5"), true);
    m.SetCaptionValue(Id("LabelM"), ProfileOf(race).magicPoints);
    if (race == Race::Fee) {
        for (ControlId button : kFeeLocked) m.SetEnabled(button, false);
    }
    m.SetEnabled(Id("Frame1"), false);
    m.SetVisible(Id("Frame2"), true);
}

}  // namespace

void ApplyRaceProfile(FormModel& m, const RaceProfile& profile) {
    // The nudge: each minimum goes down by one and back, so its Change handler puts the value
    // back to the minimum even when the new race has the same minimum as the old one.
    for (ControlId minimum : kMinima) m.SetCaptionValue(minimum, m.CaptionValue(minimum) - 1);
    for (ControlId minimum : kMinima) m.SetCaptionValue(minimum, m.CaptionValue(minimum) + 1);

    m.SetCaption(Id("Label48"), profile.word);
    m.SetCaption(Id("Label1"), profile.description);
    m.SetCaption(Id("Label2"), profile.capacity);
    m.SetCaption(Id("Label3"), profile.vice);

    // The balance comes before the limits, so the maxima's handlers have the last word on the
    // plus buttons.
    m.SetCaptionValue(Id("Label12"), profile.StartingBalance());

    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        m.SetCaptionValue(kLimits[i][0], profile.attributes[i].minimum);
        m.SetCaptionValue(kLimits[i][1], profile.attributes[i].maximum);
    }
    m.SetCaptionValue(kLimits[kAttributeCount][0], profile.attackCost.minimum);
    m.SetCaptionValue(kLimits[kAttributeCount][1], profile.attackCost.maximum);

    m.SetCaptionValue(Id("LabelM"), profile.magicPoints);
}

Race SelectedRace(const FormModel& m) {
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        if (m.Selected(kRaceOptions[i])) return kRaceProfiles[i].race;
    }
    return Race::Homme;  // one option of the group is always selected
}

bool TakenByTheFee(const FormModel& m, ControlId button) {
    // The race frame goes off at the confirmation and never comes back.
    if (m.Enabled(Id("Frame1")) || SelectedRace(m) != Race::Fee) return false;
    return std::find(kFeeLocked.begin(), kFeeLocked.end(), button) != kFeeLocked.end();
}

void BindRaceRules(FormModel& form2) {
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        form2.Bind(kRaceOptions[i], Event::Click, SelectRace, i);
    }
    form2.Bind(Id("Command1"), Event::Click, ConfirmRace);
}

}  // namespace rules::race
