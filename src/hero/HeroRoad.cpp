// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroRoad.h"

#include <algorithm>

#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "hero/CodeSlips.h"
#include "hero/HeroCode.h"
#include "rules/Wording.h"
#include "rules/attack/AttackDice.h"
#include "rules/attack/ConfirmHint.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"

namespace hero {

namespace {

using model::ControlId;
using model::FormModel;
using namespace forms::form2::controls;

// Rebuilds a described hero by taking, one after the other, the sheet actions that lead to it.
// Road drives the replay sheet: every step passes through TakeAction, which either adds the action
// to the caller's road or stores a reason in `failure_` and returns false, and that false stops
// the whole chain. Finish then compares the sheet reached with the hero asked for. The functions
// before the class word a refusal from the sheet's own hints and captions. BuildHeroFromCode
// decodes a code first and joins the same path.
std::string LowerFirst(std::string text) {
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') {
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    }
    return text;
}

// The hints' lines, each a sentence of its own, joined into one clause of the message.
std::string Clause(std::string_view lines) {
    // "Il manque 2 points\nTrop cher" would become "il manque 2 points, trop cher".
    std::string text;
    while (!lines.empty()) {
        // Without a further newline `find` gives npos, which the minimum turns into the end of the
        // text; the same clamp below keeps remove_prefix within the view after the last line.
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        if (!text.empty()) text += ", ";
        text += LowerFirst(std::string(lines.substr(0, end)));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return text;
}

bool IsMagicBox(ControlId id) {
    for (const ControlId box : kMagicGridBoxes) {
        if (box == id) return true;
    }
    return false;
}

// Why the sheet did not take the click, read from its records as they stood.
std::string WhyRefused(const FormModel& m, ControlId id, ReplaySheet::Taken taken) {
    // The step was offered but left every record as it was, so no hint of a greyed button would
    // explain it.
    if (taken == ReplaySheet::Taken::ChangesNothing) {
        return id == kConfirmRace ? "la fiche refuse cette race"
                                  : "l'action « " + ActionOf(id)->name + " » ne change rien";
    }
    for (const auto& row : rules::attributes::kAttributeRows) {
        if (id != row.plus) continue;
        // The hint's first line is left out and the lines after it make the reason; a hint of one
        // line has none to give, so the plain wording below serves.
        const std::string hint = rules::attributes::PlusHint(m, row);
        const std::size_t line = hint.find('\n');
        if (line != std::string::npos) return Clause(hint.substr(line + 1));
        return "le bouton « + » est grisé";
    }
    if (id == kConfirmAttack) return Clause(rules::attack::ConfirmHint(m));
    if (id == kAttack) return "le bouton « Attaque » est grisé";
    // The road only ever lowers the bonus, and the panel stops it before the price would
    // reach nothing.
    if (id == kBonusDown) return "la fiche ne descend pas jusqu'à ces dés, qui ne coûteraient rien";
    if (IsMagicBox(id)) {
        // Both counters are read before the general answer, so the message names the one that ran
        // out; when both are at zero, the magic points are named.
        if (m.CaptionValue(kMagicPoints) <= 0) return "plus aucun point de magie";
        if (m.CaptionValue(kBalance) <= 0) return "plus aucun demi-point";
        return "la case n'est pas offerte";
    }
    // ActionOf is dereferenced here and in Take, so the controls passed in must be ones that have
    // an action.
    return "l'action « " + ActionOf(id)->name + " » n'est pas offerte";
}

// One road on one sheet: each step names what it builds, for the message if it is refused.
class Road {
public:
    Road(const HeroContent& hero, ReplaySheet& replay, std::vector<const SheetAction*>& road)
        : hero_(hero), replay_(replay), road_(road) {}

    std::string Build() {
        replay_.Reset();
        road_.clear();
        // This returns its own text and not Fail's, since Fail looks up the race's profile and
        // needs a valid race. The check also guards the index into kRaceOptions below.
        if (static_cast<std::size_t>(hero_.race) >= kRaceOptions.size()) {
            return "héros impossible : la race n'est pas une des huit";
        }
        // An unconfirmed hero must equal the bare one of its race; any purchase in it is refused
        // before a step is taken.
        if (!hero_.confirmed && hero_ != UnconfirmedHero(hero_.race)) {
            Fail(" non validé avec des achats, que la fiche n'offre qu'après la validation");
            return failure_;
        }
        const ControlId option = kRaceOptions[static_cast<std::size_t>(hero_.race)];
        // The sheet opens on a race already chosen; choosing it again would change nothing.
        if (!Sheet().Selected(option) && !Take(option, "")) return failure_;
        if (hero_.confirmed && !Confirmed()) return failure_;
        if (!Finish()) return failure_;
        return {};
    }

private:
    const FormModel& Sheet() const { return replay_.Model(); }

    bool Confirmed() {
        // The sheet's button refuses the Troll to a player; a confirmed Troll is the game
        // master's, and its road takes the game master's step.
        const bool troll = hero_.race == rules::race::Race::Troll;
        // The Troll's action is passed directly, and kConfirmRace beside it serves only to word a
        // refusal.
        if (!(troll ? TakeAction(TrollConfirmedAction(), kConfirmRace, " validé")
                    : Take(kConfirmRace, " validé"))) {
            return false;
        }
        // From here on the steps spend from one budget, and they rely on the race being confirmed:
        // the attribute minimums are read from the sheet as it then stands.
        if (hero_.attack && !Attack(*hero_.attack)) return false;
        for (std::size_t i = 0; i < rules::attributes::kAttributeRows.size(); ++i) {
            if (!Attribute(rules::attributes::kAttributeRows[i], hero_.attributes[i])) return false;
        }
        for (const rules::magic::MagicColour colour : rules::magic::kMagicColours) {
            if (!Magic(colour, hero_.magic[static_cast<std::size_t>(colour)])) return false;
        }
        return true;
    }

    bool Attack(const rules::attack::AttackDice& dice) {
        const std::string what = " avec l'attaque " + DiceText(dice);
        if (!Take(kAttack, what)) return false;
        // The panel opens on 1D4+0.
        if (!TakeTimes(kCountUp, dice.count - rules::attack::kMinCount, what)) return false;
        // One click for each rung of the ladder below the wanted faces. A number between two rungs
        // would climb to the rung above it, and Finish would then find another hero.
        for (std::size_t f = 0;
             f < rules::attack::kFacesLadder.size() && rules::attack::kFacesLadder[f] < dice.faces;
             ++f) {
            if (!Take(kFacesUp, what)) return false;
        }
        // `bonus` is a size without its sign; the sign picks the button, and the size is the
        // number of clicks.
        if (!TakeTimes(dice.sign == '-' ? kBonusDown : kBonusUp, dice.bonus, what)) return false;
        return Take(kConfirmAttack, what);
    }

    bool Attribute(const rules::attributes::AttributeRow& row, int value) {
        const std::string name(rules::attributes::AttributeName(row));
        const int minimum = static_cast<int>(Sheet().CaptionValue(row.minimum));
        // With a minimum of 20 and a step of 5, 30 is reached in two clicks, while 32 is refused
        // since 12 leaves a remainder of 2. Without this check the loop below would climb past
        // such a value.
        if (value < minimum || (value - minimum) % row.step != 0) {
            return Fail(" avec " + name + " " + std::to_string(value) +
                        ", une valeur que la fiche ne donne pas");
        }
        for (int now = minimum; now < value; now += row.step) {
            // The message gives the last value that was reached, so the player sees how far the
            // hero could go.
            if (!Take(row.plus, " avec " + name + " au-delà de " + std::to_string(now)))
                return false;
        }
        return true;
    }

    bool Magic(rules::magic::MagicColour colour, int level) {
        const std::string name(rules::HeadingWord(
            forms::form2::layout::kColourRows[static_cast<std::size_t>(colour)]));
        // Checked before the loop, so that Box is asked only for columns from 1 to kMagicColumns.
        if (level < 0 || level > forms::kMagicColumns) {
            return Fail(" avec " + name + " au niveau " + std::to_string(level) +
                        ", que la fiche ne donne pas");
        }
        // Level 3 ticks columns 1, 2 and 3 in that order; level 0 ticks none.
        for (int column = 1; column <= level; ++column) {
            if (!Take(rules::magic::Box(colour, column),
                      " avec " + name + " au niveau " + std::to_string(column))) {
                return false;
            }
        }
        return true;
    }

    // The road is the shortest the rules allow, so the sheet it reaches is the hero's; this
    // only makes sure of it.
    bool Finish() {
        // This is the catch for whatever the steps did not refuse themselves, such as a panel
        // value they could not hit exactly.
        if (ContentOf(Summarise(Sheet())) == hero_) return true;
        return Fail(", la fiche obtenue n'est pas celle du code");
    }

    bool Take(ControlId control, std::string_view what) {
        return TakeAction(*ActionOf(control), control, what);
    }

    bool TakeAction(const SheetAction& action, ControlId control, std::string_view what) {
        const ReplaySheet::Taken taken = replay_.Take(action);
        if (taken == ReplaySheet::Taken::Done) {
            // The road keeps the address, so an action must outlive the list it is put in. Only
            // steps that the sheet took are listed, which lets the road be replayed as it is.
            road_.push_back(&action);
            return true;
        }
        return Fail(std::string(what) + ", " + WhyRefused(Sheet(), control, taken));
    }

    bool TakeTimes(ControlId control, int times, std::string_view what) {
        for (int i = 0; i < times; ++i) {
            if (!Take(control, what)) return false;
        }
        return true;
    }

    // The answer is always false, so that a step can record its reason and stop in one return.
    bool Fail(std::string_view what) {
        failure_ = "héros impossible pour cette race : " +
                   std::string(rules::race::ProfileOf(hero_.race).caption) + std::string(what);
        return false;
    }

    // The three references belong to the caller; a Road lives for a single Build.
    const HeroContent& hero_;
    ReplaySheet& replay_;
    std::vector<const SheetAction*>& road_;
    std::string failure_;
};

}  // namespace

std::string BuildHero(const HeroContent& hero, ReplaySheet& replay,
                      std::vector<const SheetAction*>& road) {
    return Road(hero, replay, road).Build();
}

std::string BuildHeroFromCode(std::string_view code, ReplaySheet& replay,
                              std::vector<const SheetAction*>& road,
                              std::optional<std::string>* mended) {
    // Three outcomes: a hero to build, an error with no slip to look into, or slips that
    // TellTheSlip words. `mended` is written in the last case only, so the caller's value stands
    // in the other two.
    const CodeRead read = DecodeCode(code);
    if (read.hero) return BuildHero(*read.hero, replay, road);
    if (read.slips.empty()) return read.error;
    SlipTold told = TellTheSlip(read);
    if (mended) *mended = std::move(told.mended);
    return told.reason;
}

}  // namespace hero
