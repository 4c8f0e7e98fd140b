#include "rules/ControlHelp.h"

#include <array>
#include <string_view>

#include "forms/Form2.h"
#include "forms/MagicGridShape.h"
#include "rules/Wording.h"
#include "rules/attack/AttackPanel.h"
#include "rules/attack/ConfirmHint.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"

namespace rules {

namespace {

using forms::form2::Id;
using model::ControlId;
using model::FormModel;

std::string Join(std::string_view name, std::string_view value) {
    std::string text(name);
    text += " : ";
    text += value;
    return text;
}

// A number of the sheet said with what it counts: "Demi-points restants : 78".
struct Figure {
    ControlId label;
    std::string_view name;
};
constexpr std::array kFigures{
    Figure{Id("Label12"), "Demi-points restants"},
    Figure{Id("LabelM"), "Points de magie restants"},
    Figure{Id("Label38"), "Nombre de dés"},
    Figure{Id("Label40"), "Faces des dés"},
    Figure{Id("Label42"), "Signe du bonus"},
    Figure{Id("Label43"), "Bonus"},
    Figure{Id("Label52"), "Coût en demi-points"},
    Figure{Id("Label55"), "Demi-points disponibles"},
    Figure{Id("Label30"), "Coût minimum de l'attaque"},
    Figure{Id("Label31"), "Coût maximum de l'attaque"},
};

// The panel's six dice buttons, which show only "+" and "-".
struct DiceButton {
    ControlId button;
    std::string_view name;
};
constexpr std::array kDiceButtons{
    DiceButton{Id("Command17"), "Augmenter le nombre de dés"},
    DiceButton{Id("Command18"), "Diminuer le nombre de dés"},
    DiceButton{Id("Command19"), "Augmenter les faces des dés"},
    DiceButton{Id("Command20"), "Diminuer les faces des dés"},
    DiceButton{Id("Command21"), "Augmenter le bonus"},
    DiceButton{Id("Command22"), "Diminuer le bonus"},
};

constexpr std::array<ControlId, 8> kRaceOptions{Id("Option1"), Id("Option2"), Id("Option3"),
                                                Id("Option4"), Id("Option5"), Id("Option6"),
                                                Id("Option7"), Id("Option8")};

// The summary of the panel read as the one sentence it is, with the dice as they are shown:
// a bonus of 0 hides its sign and size, so they are not said either.
std::string Summary(const FormModel& m) {
    std::string dice;
    for (ControlId piece : {Id("Label44"), Id("Label45"), Id("Label46"), Id("Label49"),
                            Id("Label50")}) {
        if (m.Visible(piece)) dice += m.Caption(piece);
    }
    return m.Caption(Id("Label41")) + " " + dice + " " + m.Caption(Id("Label47")) + " " +
           m.Caption(Id("Label48"));
}

bool AttributeHelp(const FormModel& m, ControlId id, ControlHelp& help) {
    for (std::size_t i = 0; i < attributes::kAttributeRows.size(); ++i) {
        const attributes::AttributeRow& row = attributes::kAttributeRows[i];
        const std::string name(attributes::AttributeName(row));
        if (id == row.plus || id == row.minus) {
            help.name = (id == row.plus ? "Augmenter " : "Diminuer ") + name;
            help.toolTip = attributes::ButtonHint(m, id);
            help.description = help.toolTip;
        } else if (id == row.value) {
            help.name = Join(name, m.Caption(row.value));
        } else if (id == row.minimum) {
            help.name = Join("Minimum de " + name, m.Caption(row.minimum));
        } else if (id == row.maximum) {
            help.name = Join("Maximum de " + name, m.Caption(row.maximum));
        } else if (m[id].Name() == forms::form2::layout::kSheetRows[i].heading) {
            help.name = name;
        } else {
            continue;
        }
        return true;
    }
    return false;
}

bool MagicHelp(const FormModel& m, ControlId id, ControlHelp& help) {
    for (int row = 0; row < forms::kMagicRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const std::string_view colour = HeadingWord(forms::form2::layout::kColourRows[r]);
        if (m[id].Name() == forms::form2::layout::kColourLabels[r]) {
            help.name = colour;
            return true;
        }
        for (int column = 1; column <= forms::kMagicColumns; ++column) {
            if (id != magic::Box(row, column)) continue;
            help.name = std::string(colour) + ", niveau " + std::to_string(column);
            help.description = m.Checked(id)
                ? "Décocher rend 1 point de magie et 1 demi-point"
                : "Cocher coûte 1 point de magie et 1 demi-point";
            return true;
        }
    }
    return false;
}

bool AttackHelp(const FormModel& m, ControlId id, ControlHelp& help) {
    if (id == Id("Command13")) {
        const std::string& caption = m.Caption(id);
        help.name = caption == "Attaque" ? caption : Join("Attaque", caption);
        help.description = "Ouvre le panneau d'achat de l'attaque";
    } else if (id == Id("Command23")) {
        help.toolTip = attack::ConfirmHint(m);
        help.description = help.toolTip;
    } else if (id == Id("Command27")) {
        help.description = "Ferme le panneau sans acheter d'attaque";
    } else if (id == Id("Label41")) {
        help.name = Summary(m);
    } else if (id == Id("Label10")) {
        help.name = HeadingWord(m.Caption(id));
    } else {
        for (const DiceButton& b : kDiceButtons) {
            if (id == b.button) {
                help.name = b.name;
                return true;
            }
        }
        return false;
    }
    return true;
}

}  // namespace

ControlHelp HelpFor(const FormModel& m, ControlId id) {
    ControlHelp help;
    if (m.Window().Name() != forms::form2::kWindow.name || id.index >= m.Controls().size()) {
        return help;
    }
    for (const Figure& f : kFigures) {
        if (id == f.label) {
            help.name = Join(f.name, m.Caption(id));
            return help;
        }
    }
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        if (id != kRaceOptions[i]) continue;
        const race::RaceProfile& profile = race::kRaceProfiles[i];
        help.description = std::string(profile.capacity) + ", " + std::string(profile.vice);
        return help;
    }
    if (AttributeHelp(m, id, help) || MagicHelp(m, id, help) || AttackHelp(m, id, help)) {
        return help;
    }
    if (id == Id("Command1")) {
        help.description = "Confirme la race choisie et ouvre la fiche";
    } else if (id == Id("Command15")) {
        help.name = "Quitter";
        help.description = "Ferme la fiche et quitte le programme";
    }
    return help;
}

}  // namespace rules
