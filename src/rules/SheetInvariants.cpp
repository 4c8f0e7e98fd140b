// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SheetInvariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceRules.h"

namespace rules {

namespace {

using forms::kMagicColumns;
using namespace forms::form2::controls;
using model::ControlId;
using model::FormModel;

// Checks that the hero sheet's records agree with one another and with the race's profile, and
// reports the first invariant found broken. Run reads the race, balance and magic points, then
// goes through the attribute rows, the magic grid and the attack panel. The row and grid checks
// also return what was spent there, which Run adds to the held attack's cost and compares with the
// balance. Each test goes through Expect, which keeps the first failure, so the order of the
// checks decides what is reported. The records are read and not changed.
std::string NameOf(const FormModel& m, ControlId id) { return std::string(m[id].Name()); }

// For messages: a fractional figure is rounded, so 2.4 is spelled "2" although the checks compare
// the unrounded value.
std::string Number(double x) { return std::to_string(static_cast<long long>(std::llround(x))); }

std::string OnOff(bool enabled) { return enabled ? " enabled" : " disabled"; }

// The attack as the checker reads it, restated here rather than borrowed from the panel's
// rules, so that a fault in their price table cannot hide itself.
struct Dice {
    // The defaults are not well formed, so dice that could not be parsed fail WellFormed without a
    // separate error flag.
    int count = 0;
    int faces = 0;
    char sign = '?';
    int bonus = 0;

    int Signed() const { return sign == '-' ? -bonus : bonus; }
    // Each die costs its faces plus one; a bonus adds 2 a point, and a malus of b takes off 2b -
    // 1. So 2D6+3 costs 14 + 6 = 20 and 2D6-3 costs 14 - 5 = 9.
    int Cost() const {
        const int term = bonus == 0 ? 0 : sign == '+' ? 2 * bonus : -(2 * bonus - 1);
        return count * (faces + 1) + term;
    }
    // A bonus of zero must carry "+": "-" asks for at least 1. The -1 that Whole and the parser
    // give for unreadable numbers fails here in whichever field it lands, as does the sign '?'.
    bool WellFormed() const {
        constexpr std::array<int, 6> kFaces{4, 6, 8, 10, 12, 20};
        const bool facesOk = std::find(kFaces.begin(), kFaces.end(), faces) != kFaces.end();
        const bool signOk = (sign == '+' && bonus >= 0) || (sign == '-' && bonus >= 1);
        return count >= 1 && count <= 4 && facesOk && signOk && bonus <= 5;
    }
    // Writes the sign and bonus even at zero, as in "1D6+0", because the result is compared with
    // captions character by character.
    std::string Text() const {
        return std::to_string(count) + "D" + std::to_string(faces) + sign + std::to_string(bonus);
    }
};

// The range test comes before the conversion, so a huge or non-finite figure becomes -1 instead of
// overflowing an int.
int Whole(double x) { return std::isfinite(x) && std::fabs(x) < 1e6 ? int(std::lround(x)) : -1; }

// "2D6-3" back into dice; a malformed text gives dice that are not well formed.
Dice ParseDiceText(std::string_view text) {
    Dice d;
    const auto letter = text.find('D');
    const auto sign = text.find_first_of("+-");
    // The sign has to come after the letter, or the length of the faces' part computed below would
    // wrap around.
    if (letter == std::string_view::npos || sign == std::string_view::npos || sign < letter) {
        return d;
    }
    // Accepts one to three decimal digits and nothing else; the length limit keeps the result at
    // 999 or less.
    auto digits = [](std::string_view part) {
        if (part.empty() || part.size() > 3) return -1;
        int n = 0;
        for (char ch : part) {
            if (ch < '0' || ch > '9') return -1;
            n = n * 10 + (ch - '0');
        }
        return n;
    };
    d.count = digits(text.substr(0, letter));
    // In "2D6-3" the letter is at 1 and the sign at 3, so the faces are the one character from
    // position 2.
    d.faces = digits(text.substr(letter + 1, sign - letter - 1));
    d.sign = text[sign];
    d.bonus = digits(text.substr(sign + 1));
    return d;
}

// Holds the sheet by reference and the first violation by value. One instance serves one Run,
// since first_ is not cleared at the start.
class Checker {
public:
    explicit Checker(const FormModel& m) : m_(m) {}

    std::optional<Violation> Run() {
        const race::Race race = race::SelectedRace(m_);
        const race::RaceProfile& profile = race::ProfileOf(race);
        // Confirmation is read from the race frame being disabled; the sheet and magic frames are
        // then held to that answer, so the three cannot drift apart unnoticed.
        const bool confirmed = !m_.Enabled(kRaceFrame);
        const double balance = m_.CaptionValue(kBalance);
        const double magicPoints = m_.CaptionValue(kMagicPoints);

        // Compares the captions as text, so the same number written in two ways counts as a
        // mismatch.
        Expect(m_.Caption(kDemiPointsAvailable) == m_.Caption(kBalance), "balance-mirror", [&] {
            return "Label55 " + m_.Caption(kDemiPointsAvailable) + ", Label12 " +
                   m_.Caption(kBalance);
        });
        Expect(balance >= 0, "balance-not-negative",
               [&] { return "Label12 " + m_.Caption(kBalance); });
        Expect(m_.Visible(kSheetFrame) == confirmed, "sheet-shown-once-confirmed", [&] {
            return std::string("Frame2 visible ") + (m_.Visible(kSheetFrame) ? "yes" : "no");
        });
        Expect(m_.Enabled(kMagicFrame) == confirmed, "magic-open-once-confirmed", [&] {
            return std::string("Frame5 enabled ") + (m_.Enabled(kMagicFrame) ? "yes" : "no");
        });

        double spent = 0;
        for (const attributes::AttributeRow& row : attributes::kAttributeRows) {
            spent += CheckRow(row, profile, confirmed, balance);
        }
        const int levels = CheckMagicGrid(balance, magicPoints);
        CheckAttackPanel(profile, confirmed);
        // A magic level costs one demi-point. The held attack's cost is 0 while the panel is open,
        // its price being back in the balance, so the sum below holds in both states.
        spent += levels + m_.CaptionValue(kHeldAttackCost);

        // With a starting balance of 60, 6 spent on attributes, 3 magic levels and an attack at 9,
        // the balance must read 42.
        Expect(balance == profile.StartingBalance() - spent, "accounting", [&] {
            return "Label12 " + Number(balance) + ", expected starting balance " +
                   Number(profile.StartingBalance()) + " less " + Number(spent) + " spent";
        });
        // Each level also uses one magic point, so the points left and the levels bought add up to
        // the race's allotment.
        Expect(magicPoints + levels == profile.magicPoints, "magic-accounting", [&] {
            return "LabelM " + Number(magicPoints) + " plus " + std::to_string(levels) +
                   " levels, expected " + std::to_string(profile.magicPoints);
        });
        return first_;
    }

private:
    // The detail is only spelled out for the first broken invariant: the checker runs after
    // every click of long sessions.
    template <typename Detail>
    void Expect(bool holds, const char* invariant, Detail&& detail) {
        // The lambdas return either a literal or a string, hence the conversion. Later failures
        // are dropped, as they may merely follow from the first.
        if (!holds && !first_) first_ = Violation{invariant, std::string(detail())};
    }

    // Returns the demi-points that the row's bought steps cost.
    double CheckRow(const attributes::AttributeRow& row, const race::RaceProfile& profile,
                    bool confirmed, double balance) {
        const double value = m_.CaptionValue(row.value);
        const double minimum = m_.CaptionValue(row.minimum);
        const double maximum = m_.CaptionValue(row.maximum);
        const race::Limits limits = profile.Of(row.attribute);
        const std::string name = NameOf(m_, row.value);

        Expect(minimum == limits.minimum && maximum == limits.maximum, "attribute-limits",
               [&] { return name + " limits " + Number(minimum) + "/" + Number(maximum); });
        // Steps are counted from the race's minimum, which is free. From 3 by steps of 2, a value
        // of 7 is 2 steps; 6 would be 1.5 and fails the floor test.
        const double steps = (value - minimum) / row.step;
        Expect(value >= minimum && value <= maximum && steps == std::floor(steps),
               "attribute-value", [&] {
                   return name + " " + Number(value) + " within " + Number(minimum) + "/" +
                          Number(maximum) + " by " + std::to_string(row.step);
               });
        // Unlike the plus button, the minus button is checked before confirmation too.
        Expect(m_.Enabled(row.minus) == (value > minimum), "minus-button", [&] {
            return NameOf(m_, row.minus) + OnOff(m_.Enabled(row.minus)) + " at " + name + " " +
                   Number(value);
        });
        if (confirmed) {
            const bool offered = balance >= row.price && value < maximum;
            // The Voleur chosen straight after the Fee keeps its Vitesse "+" off until the
            // balance first moves; with nothing bought yet it cannot have moved.
            const bool untouchedVoleur = profile.race == race::Race::Voleur &&
                                         row.attribute == race::Attribute::Vitesse &&
                                         balance == profile.StartingBalance();
            // The exception excuses a button that is off when it should be on; one that is on
            // without being offered still fails.
            Expect(m_.Enabled(row.plus) == offered || (untouchedVoleur && !m_.Enabled(row.plus)),
                   "plus-button", [&] {
                       return NameOf(m_, row.plus) + OnOff(m_.Enabled(row.plus)) + " at " + name +
                              " " + Number(value) + ", balance " + Number(balance);
                   });
        }
        return steps * row.price;
    }

    // Returns the magic levels, summed over the rows.
    int CheckMagicGrid(double balance, double magicPoints) {
        // The next box of a row is offered while both currencies are above zero, since a level
        // takes one of each.
        const bool open = balance > 0 && magicPoints > 0;
        int levels = 0;
        for (magic::MagicColour colour : magic::kMagicColours) {
            // Counts the unbroken run of checked boxes from the left. With 1, 2 and 4 checked the
            // level is 2, and box 4 then breaks the row order.
            int level = 0;
            while (level < kMagicColumns && m_.Checked(magic::Box(colour, level + 1))) ++level;
            levels += level;
            for (int column = 1; column <= kMagicColumns; ++column) {
                const ControlId box = magic::Box(colour, column);
                const std::string where = NameOf(m_, box);
                const bool checked = m_.Checked(box);
                Expect(checked == (column <= level), "magic-row-order",
                       [&] { return where + " checked out of order"; });
                // A level can be given back from the right end alone, so a box is disabled while
                // its right neighbour is checked. The last column has no neighbour and is tested
                // first, which keeps the look-up inside the grid.
                const bool enabled = column == kMagicColumns ||
                                     !m_.Checked(magic::Box(colour, column + 1));
                Expect(m_.Enabled(box) == enabled, "magic-box-enabled",
                       [&] { return where + OnOff(m_.Enabled(box)); });
                // At level 2 boxes 1 to 3 show while the grid is open, and 1 and 2 once it is
                // closed: bought levels stay in view so that they can be given back.
                const bool visible = column <= level || (column == level + 1 && open);
                Expect(m_.Visible(box) == visible, "magic-box-visible", [&] {
                    return where + (m_.Visible(box) ? " visible" : " hidden") + ", grid " +
                           (open ? "open" : "closed");
                });
            }
        }
        const model::Colour expected = magicPoints == 0 ? model::kRed : model::kBlue;
        Expect(m_[kMagicPoints].foreColor == expected, "magic-points-colour",
               [&] { return "LabelM " + Number(magicPoints) + " in the wrong colour"; });
        return levels;
    }

    // A sign caption that is empty or longer than one character becomes '?', which WellFormed
    // refuses.
    Dice PanelDice() const {
        return Dice{Whole(m_.CaptionValue(kCount)), Whole(m_.CaptionValue(kFaces)),
                    m_.Caption(kBonusSign).size() == 1 ? m_.Caption(kBonusSign)[0] : '?',
                    Whole(m_.CaptionValue(kBonus))};
    }

    // The panel's dice, their copies and price at all times; its buttons while it is open; and
    // the attack held on the sheet's button and in Label56.
    void CheckAttackPanel(const race::RaceProfile& profile, bool confirmed) {
        struct Copy {
            ControlId field;
            ControlId copy;
        };
        static constexpr std::array<Copy, 4> kCopies{{{kCount, kCountCopy},
                                                      {kFaces, kFacesCopy},
                                                      {kBonusSign, kSignCopy},
                                                      {kBonus, kBonusCopy}}};
        for (const Copy& c : kCopies) {
            Expect(m_.Caption(c.field) == m_.Caption(c.copy), "attack-copies", [&] {
                return NameOf(m_, c.copy) + " \"" + m_.Caption(c.copy) + "\", " +
                       NameOf(m_, c.field) + " \"" + m_.Caption(c.field) + "\"";
            });
        }
        const Dice dice = PanelDice();
        Expect(dice.WellFormed(), "attack-dice", [&] { return "panel holds " + dice.Text(); });
        // The copies of the sign and size are hidden together at a bonus of zero, though their
        // captions must still match the large pieces.
        const bool bonusShown = dice.bonus != 0;
        Expect(m_.Visible(kSignCopy) == bonusShown && m_.Visible(kBonusCopy) == bonusShown,
               "attack-bonus-copies-shown", [&] {
                   return std::string("Label49/Label50 ") +
                          (m_.Visible(kSignCopy) ? "shown" : "hidden") + "/" +
                          (m_.Visible(kBonusCopy) ? "shown" : "hidden") + " with " + dice.Text();
               });
        const double cost = m_.CaptionValue(kAttackCost);
        // The price must also be positive: 1D4-3 is well formed, but at 5 - 5 = 0 it would be
        // free.
        Expect(cost == dice.Cost() && dice.Cost() > 0, "attack-cost", [&] {
            return "Label52 " + Number(cost) + " for " + dice.Text() + ", which costs " +
                   std::to_string(dice.Cost());
        });

        const bool open = m_.Visible(kAttackPanel);
        Expect(!open || confirmed, "panel-after-confirmation",
               [&] { return "Frame6 shown before confirmation"; });
        // Opening the panel disables the sheet's frame, so that the balance cannot be spent
        // elsewhere while an attack is being chosen.
        Expect(m_.Enabled(kSheetFrame) == !open, "sheet-waits-for-panel", [&] {
            return std::string("Frame2") + OnOff(m_.Enabled(kSheetFrame)) + ", Frame6 " +
                   (open ? "shown" : "hidden");
        });
        // The Fee loses the attack button on confirmation; while she is merely selected it must
        // still be enabled.
        const bool fee = confirmed && profile.race == race::Race::Fee;
        Expect(m_.Enabled(kAttack) == !fee, "attack-button-enabled", [&] {
            return "Command13" + OnOff(m_.Enabled(kAttack)) + (fee ? " for the Fee" : "");
        });

        const double low = m_.CaptionValue(kAttackCostMinimum);
        const double high = m_.CaptionValue(kAttackCostMaximum);
        Expect(low == profile.attackCost.minimum && high == profile.attackCost.maximum,
               "attack-bounds",
               [&] { return "Label30/Label31 " + Number(low) + "/" + Number(high); });
        CheckHeldAttack(open, cost, low, high);
        // The button rules apply to an open panel; a closed one may keep its buttons in whatever
        // state they were left.
        if (open) CheckPanelButtons(dice, cost, low, high);
    }

    // Two regimes: with the panel open, the caption may still name dice whose price has been given
    // back; with it closed, caption and price must agree.
    void CheckHeldAttack(bool open, double cost, double low, double high) {
        const std::string& caption = m_.Caption(kAttack);
        const double paid = m_.CaptionValue(kHeldAttackCost);
        const std::string held = "Command13 \"" + caption + "\", Label56 " + Number(paid);
        if (open) {
            // The earlier purchase is given back while the panel is open; the button still
            // shows it until "Valider" or "Annuler".
            const Dice shown = ParseDiceText(caption);
            Expect(paid == 0, "attack-given-back-while-open", [&] { return held; });
            // Comparing the rebuilt text with the caption catches odd spellings: "02D6+1" parses
            // to sound dice but is rebuilt as "2D6+1".
            Expect(caption == "Attaque" || (shown.WellFormed() && shown.Text() == caption &&
                                            shown.Cost() >= low && shown.Cost() <= high),
                   "attack-caption", [&] { return held; });
            return;
        }
        // Joins the captions whether or not they are visible, so a bonus of zero reads "1D6+0".
        const std::string text = m_.Caption(kCountCopy) + m_.Caption(kLetterCopy) +
                                 m_.Caption(kFacesCopy) + m_.Caption(kSignCopy) +
                                 m_.Caption(kBonusCopy);
        // Closed, the button holds either nothing, whatever dice the panel was left on, or exactly
        // the panel's dice at the panel's price and within the race's bounds.
        const bool none = caption == "Attaque" && paid == 0;
        const bool bought = caption == text && paid == cost && low <= cost && cost <= high;
        Expect(none || bought, "attack-held",
               [&] { return held + ", panel " + text + " at " + Number(cost); });
    }

    void CheckPanelButtons(const Dice& d, double cost, double low, double high) {
        // Dropping a die keeps the whole malus, which can wipe out the price. 2D4-4 costs 10 - 7 =
        // 3, but 1D4-4 would cost 5 - 7 = -2, so the count's minus button must be off there.
        const Dice oneDieLess{d.count - 1, d.faces, d.sign, d.bonus};
        const bool oneDieLessFree = d.count > 1 && oneDieLess.Cost() <= 0;
        struct Button {
            ControlId id;
            bool enabled;
        };
        // The state each button must have for these dice. The three minus buttons stop at a cost
        // of 2: from 1D4-2, one more point of malus would bring the price to 0. Confirming needs a
        // price within the race's bounds and covered by the available demi-points, which include
        // any earlier purchase given back on opening.
        const std::array<Button, 7> kTable{{
            {kCountUp, d.count < 4},
            {kCountDown, d.count > 1 && cost > 2 && !oneDieLessFree},
            {kFacesUp, d.faces < 20},
            {kFacesDown, d.faces > 4 && cost > 2},
            {kBonusUp, d.Signed() < 5},
            {kBonusDown, cost > 2 && d.Signed() > -5},
            {kConfirmAttack,
             low <= cost && cost <= high && cost <= m_.CaptionValue(kDemiPointsAvailable)},
        }};
        for (const Button& b : kTable) {
            Expect(m_.Enabled(b.id) == b.enabled, "panel-button", [&] {
                return NameOf(m_, b.id) + OnOff(m_.Enabled(b.id)) + " at " + d.Text() + ", cost " +
                       Number(cost) + ", bounds " + Number(low) + "/" + Number(high) +
                       ", available " + m_.Caption(kDemiPointsAvailable);
            });
        }
    }

    const FormModel& m_;
    // Empty until a check fails; Run returns it as it stands, so no value means that all the
    // checks held.
    std::optional<Violation> first_;
};

}  // namespace

// A fresh Checker for each call, so that a violation found earlier is not reported again.
std::optional<Violation> CheckSheet(const FormModel& form2) { return Checker(form2).Run(); }

}  // namespace rules
