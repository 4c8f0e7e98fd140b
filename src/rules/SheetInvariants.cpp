#include "rules/SheetInvariants.h"

#include <cmath>

#include "forms/Form2.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceRules.h"

namespace rules {

namespace {

using forms::form2::Id;
using forms::kMagicColumns;
using forms::kMagicRows;
using model::ControlId;
using model::FormModel;

std::string NameOf(const FormModel& m, ControlId id) { return std::string(m[id].Name()); }

std::string Number(double x) {
    return std::to_string(static_cast<long long>(std::llround(x)));
}

class Checker {
public:
    explicit Checker(const FormModel& m) : m_(m) {}

    std::optional<Violation> Run() {
        const race::Race race = race::SelectedRace(m_);
        const race::RaceProfile& profile = race::ProfileOf(race);
        const bool confirmed = !m_.Enabled(Id("Frame1"));
        const double balance = m_.CaptionValue(Id("Label12"));
        const double magicPoints = m_.CaptionValue(Id("LabelM"));

        Expect(m_.Caption(Id("Label55")) == m_.Caption(Id("Label12")), "balance-mirror",
               "Label55 " + m_.Caption(Id("Label55")) + ", Label12 " + m_.Caption(Id("Label12")));
        Expect(balance >= 0, "balance-not-negative", "Label12 " + m_.Caption(Id("Label12")));
        Expect(m_.Visible(Id("Frame2")) == confirmed, "sheet-shown-once-confirmed",
               std::string("Frame2 visible ") + (m_.Visible(Id("Frame2")) ? "yes" : "no"));
        Expect(m_.Enabled(Id("Frame5")) == confirmed, "magic-open-once-confirmed",
               std::string("Frame5 enabled ") + (m_.Enabled(Id("Frame5")) ? "yes" : "no"));

        double spent = 0;
        for (const attributes::AttributeRow& row : attributes::kAttributeRows) {
            spent += CheckRow(row, profile, confirmed, balance);
        }
        const int levels = CheckMagicGrid(balance, magicPoints);
        spent += levels + m_.CaptionValue(Id("Label56"));

        Expect(balance == profile.StartingBalance() - spent, "accounting",
               "Label12 " + Number(balance) + ", expected starting balance " +
                   Number(profile.StartingBalance()) + " less " + Number(spent) + " spent");
        Expect(magicPoints + levels == profile.magicPoints, "magic-accounting",
               "LabelM " + Number(magicPoints) + " plus " + std::to_string(levels) +
                   " levels, expected " + std::to_string(profile.magicPoints));
        return first_;
    }

private:
    void Expect(bool holds, const char* invariant, const std::string& detail) {
        if (!holds && !first_) first_ = Violation{invariant, detail};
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
               name + " limits " + Number(minimum) + "/" + Number(maximum));
        const double steps = (value - minimum) / row.step;
        Expect(value >= minimum && value <= maximum && steps == std::floor(steps),
               "attribute-value", name + " " + Number(value) + " within " + Number(minimum) +
                                      "/" + Number(maximum) + " by " +
                                      std::to_string(row.step));
        Expect(m_.Enabled(row.minus) == (value > minimum), "minus-button",
               NameOf(m_, row.minus) + (m_.Enabled(row.minus) ? " enabled" : " disabled") +
                   " at " + name + " " + Number(value));
        if (confirmed) {
            const bool offered = balance >= row.price && value < maximum;
            // The Voleur chosen straight after the Fee keeps its Vitesse "+" off until the
            // balance first moves; with nothing bought yet it cannot have moved.
            const bool untouchedVoleur = profile.race == race::Race::Voleur &&
                                         row.attribute == race::Attribute::Vitesse &&
                                         balance == profile.StartingBalance();
            Expect(m_.Enabled(row.plus) == offered || (untouchedVoleur && !m_.Enabled(row.plus)),
                   "plus-button",
                   NameOf(m_, row.plus) + (m_.Enabled(row.plus) ? " enabled" : " disabled") +
                       " at " + name + " " + Number(value) + ", balance " + Number(balance));
        }
        return steps * row.price;
    }

    // Returns the magic levels, summed over the rows.
    int CheckMagicGrid(double balance, double magicPoints) {
        const bool open = balance > 0 && magicPoints > 0;
        int levels = 0;
        for (int row = 0; row < kMagicRows; ++row) {
            int level = 0;
            while (level < kMagicColumns && m_.Checked(magic::Box(row, level + 1))) ++level;
            levels += level;
            for (int column = 1; column <= kMagicColumns; ++column) {
                const ControlId box = magic::Box(row, column);
                const std::string where = NameOf(m_, box);
                const bool checked = m_.Checked(box);
                Expect(checked == (column <= level), "magic-row-order",
                       where + " checked out of order");
                const bool enabled =
                    column == kMagicColumns || !m_.Checked(magic::Box(row, column + 1));
                Expect(m_.Enabled(box) == enabled, "magic-box-enabled",
                       where + (m_.Enabled(box) ? " enabled" : " disabled"));
                const bool visible = column <= level || (column == level + 1 && open);
                Expect(m_.Visible(box) == visible, "magic-box-visible",
                       where + (m_.Visible(box) ? " visible" : " hidden") + ", grid " +
                           (open ? "open" : "closed"));
            }
        }
        const model::Colour expected = magicPoints == 0 ? model::kRed : model::kBlue;
        Expect(m_[Id("LabelM")].foreColor == expected, "magic-points-colour",
               "LabelM " + Number(magicPoints) + " in the wrong colour");
        return levels;
    }

    const FormModel& m_;
    std::optional<Violation> first_;
};

}  // namespace

std::optional<Violation> CheckSheet(const FormModel& form2) { return Checker(form2).Run(); }

}  // namespace rules
