// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ExpectedForms.h"

#include <string>

namespace expected_forms {

namespace {

using model::ControlKind;

// The control kinds that the two tables below use. The tables spell out what the windows should
// hold as plain literals and take nothing from the forms' own tables, so a comparison between the
// two sets two independent statements side by side.
constexpr ControlKind kFrame = ControlKind::Frame;
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kButton = ControlKind::CommandButton;
constexpr ControlKind kOption = ControlKind::OptionButton;
constexpr ControlKind kBox = ControlKind::CheckBox;

// Components run red, green, blue, from 0 to 255. Blue is for the FICHE headings and the magic
// points figure.
constexpr model::Colour kBlue{0, 0, 255};
// Green on black marks the figures shown as a display: the credit label and the five pieces of the
// dice in the attack panel. Those rows set both foreColor and backColor.
constexpr model::Colour kGreen{0, 255, 0};
constexpr model::Colour kBlack{0, 0, 0};

// The fields are face, size and bold flag. This one is for the capacity and vice lines under
// DESCRIPTIF; the description above them sets no font and keeps the default.
constexpr model::Font kBoldSans{"MS Sans Serif", 8.25, true};
// Courier has a fixed pitch, and the FICHE headings rely on it: their captions are padded with
// spaces to 14 characters, so "Force        :" and "Point De Vie :" end with their colons in one
// column. Trimming the spaces would change the expected caption and the alignment.
constexpr model::Font kCourierBold{"Courier", 9.75, true};
// For the five colour labels of MAGIE, which are padded in the same way, to 7 characters: "Bleu
// :" lines up with "Blanc :".
constexpr model::Font kCourier{"Courier", 9.75, false};
// The number in the name is the size without its point, so 975 stands for 9.75. Only the "Point de
// Magie :" label has this font.
constexpr model::Font kSans975{"MS Sans Serif", 9.75, false};
// For the green figures; their labels are 495 high, against 255 for the ordinary one-line labels.
constexpr model::Font kSans18{"MS Sans Serif", 18, false};
constexpr model::Font kSans24{"MS Sans Serif", 24, false};

// The adjacent literals are joined into one string with no line breaks, so the space that ends
// each piece is what keeps the words apart at the joins. The text is the expected caption of
// Label1 and is matched character by character, accents and capitals included: a reworded sentence
// has to change both here and in the profile that the window shows. The view stays valid for the
// whole run because it refers to literals.
constexpr std::string_view kHommeDescription =
    "HOMME : L'homme à un contact facile avec toute sorte de créature, il est rusé et "
    "intelligent, il peut manipuler les créatures faibles. Cependant il est Avare et lorsqu'il "
    "est en groupe il est souvent détesté car il veut toujours une part plus importante du "
    "butin.";

// The quotes around DEMI POINT belong to the caption and are escaped for that reason. The sentence
// ends in a colon because the figure it announces is a control of its own, Label12, with the
// caption "80".
constexpr std::string_view kCreditSentence =
    "Vous disposez d'un certain nombre de \"DEMI POINT\" pour la création de votre fiche de "
    "héro, il vous en reste actuellement :";

// The magic boxes' names, kept alive for the string views of the table.
const std::vector<std::string>& BoxNames() {
    // Filled once, on the first call, and const from then on. That matters because short strings
    // may keep their characters inside the string object: adding names later could move the
    // strings and leave earlier views pointing at freed memory.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Numbers start at 1 and positions at 0, so "Check1" is at index 0 and "Check25" at index
        // 24. The bound has to cover the 5 by 5 grid in BuildForm2, which indexes this list
        // without a range check.
        for (int n = 1; n <= 25; ++n) out.push_back("Check" + std::to_string(n));
        return out;
    }();
    return names;
}

// Builds the sheet as it stands when it opens: Homme selected and the lowest attribute values set.
// Related rows must agree. The six minus buttons of the attributes are disabled because each value
// equals its minimum, for example Label16 and Label24, both "0". The dice figures in the attack
// panel recur in the sentence beside them (Label38 and Label44 are both "1"), and the 80 half
// points appear in Label12 and Label55. A new starting value therefore has to be changed in all
// its places.
std::vector<Control> BuildForm2() {
    // Rect is left, top, width, height, counted from the container, or from the window where no
    // container is named. Frame1 ends at 120 + 4335 = 4455, just before Frame3 at 4560, while
    // Option1 at 120 lies inside Frame1. Designators must follow the order in which Control
    // declares its fields, and a field left out keeps its default. Names follow no pattern to
    // compute from: the Vitesse row has Command12, Label53 and Command25 where its neighbours run
    // on in sequence. The attribute rows are 360 apart, from 360 to 2160, with the attack's line
    // next at 2520.
    std::vector<Control> t = {
        // The window's own controls.
        {.name = "Frame1", .kind = kFrame, .caption = "RACE", .rect = {120, 120, 4335, 2295}},
        {.name = "Frame3", .kind = kFrame, .caption = "DESCRIPTIF", .rect = {4560, 120, 5295, 2295}},
        {.name = "Frame2", .kind = kFrame, .caption = "FICHE", .rect = {120, 2520, 4335, 3015},
         .visible = false},
        {.name = "Frame4", .kind = kFrame, .caption = "CREDIT", .rect = {4560, 2520, 5295, 1455}},
        {.name = "Frame5", .kind = kFrame, .caption = "MAGIE", .rect = {4560, 3960, 5295, 1575},
         .enabled = false},
        {.name = "Frame6", .kind = kFrame, .caption = "Attaque", .rect = {4560, 5640, 5295, 1335},
         .visible = false},
        {.name = "Command15", .kind = kButton, .caption = "QUITTER", .rect = {120, 5640, 2055, 1095}},
        {.name = "Command28", .kind = kButton, .caption = "Label visible",
         .rect = {3120, 5640, 1335, 375}, .visible = false},
        {.name = "Command14", .kind = kButton, .caption = "RACE ENABLED",
         .rect = {4560, 7080, 1815, 615}, .visible = false},
        {.name = "Command26", .kind = kButton, .caption = "Fiche visible",
         .rect = {6480, 7080, 1815, 615}, .visible = false},
        {.name = "VitCh", .kind = kLabel, .caption = "0", .rect = {15000, 120, 255, 255},
         .visible = false},
        {.name = "LblV", .kind = kLabel, .caption = "0", .rect = {15000, 480, 255, 255},
         .visible = false},
        {.name = "LblA", .kind = kLabel, .caption = "0", .rect = {15000, 840, 255, 255},
         .visible = false},

        // RACE: one group of eight options, Homme selected.
        {.name = "Option1", .kind = kOption, .container = "Frame1", .caption = "Magicien/Magicienne",
         .rect = {120, 240, 1935, 255}},
        {.name = "Option2", .kind = kOption, .container = "Frame1", .caption = "Homme/Femme",
         .rect = {120, 600, 1935, 255}, .value = 1},
        {.name = "Option3", .kind = kOption, .container = "Frame1", .caption = "Barbare",
         .rect = {120, 960, 1935, 255}},
        {.name = "Option4", .kind = kOption, .container = "Frame1", .caption = "Troll",
         .rect = {120, 1320, 1935, 255}},
        {.name = "Option5", .kind = kOption, .container = "Frame1", .caption = "Nain/Naine",
         .rect = {2760, 240, 1455, 255}},
        {.name = "Option6", .kind = kOption, .container = "Frame1", .caption = "Elfe",
         .rect = {2760, 600, 1455, 255}},
        {.name = "Option7", .kind = kOption, .container = "Frame1", .caption = "Voleur/Voleuse",
         .rect = {2760, 960, 1455, 255}},
        {.name = "Option8", .kind = kOption, .container = "Frame1", .caption = "Fée",
         .rect = {2760, 1320, 1455, 255}},
        {.name = "Command1", .kind = kButton, .container = "Frame1",
         .caption = "Valider la race du héro", .rect = {720, 1680, 2895, 495}},

        // DESCRIPTIF: the Homme profile's texts.
        {.name = "Label1", .kind = kLabel, .container = "Frame3", .caption = kHommeDescription,
         .rect = {120, 240, 5055, 1455}},
        {.name = "Label2", .kind = kLabel, .container = "Frame3", .caption = "CAPACITE : Charisme",
         .rect = {120, 1680, 5055, 255}, .font = kBoldSans},
        {.name = "Label3", .kind = kLabel, .container = "Frame3", .caption = "VICE : Avarice",
         .rect = {120, 1920, 5055, 255}, .font = kBoldSans},

        // FICHE, row by row: heading, minus, value, plus, minimum, maximum.
        {.name = "Label4", .kind = kLabel, .container = "Frame2", .caption = "Point De Vie :",
         .rect = {120, 360, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command2", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 360, 255, 255}, .enabled = false},
        {.name = "Label13", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {2400, 360, 375, 255}},
        {.name = "Command3", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 360, 255, 255}},
        {.name = "Label18", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {3240, 360, 255, 255}, .visible = false},
        {.name = "Label19", .kind = kLabel, .container = "Frame2", .caption = "7",
         .rect = {3600, 360, 255, 255}, .visible = false},

        {.name = "Label5", .kind = kLabel, .container = "Frame2", .caption = "Force        :",
         .rect = {120, 720, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command4", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 720, 255, 255}, .enabled = false},
        {.name = "Label14", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {2400, 720, 375, 255}},
        {.name = "Command5", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 720, 255, 255}},
        {.name = "Label20", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {3240, 720, 255, 255}, .visible = false},
        {.name = "Label21", .kind = kLabel, .container = "Frame2", .caption = "8",
         .rect = {3600, 720, 255, 255}, .visible = false},

        {.name = "Label6", .kind = kLabel, .container = "Frame2", .caption = "Endurance    :",
         .rect = {120, 1080, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command6", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 1080, 255, 255}, .enabled = false},
        {.name = "Label15", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {2400, 1080, 375, 255}},
        {.name = "Command7", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 1080, 255, 255}},
        {.name = "Label22", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {3240, 1080, 255, 255}, .visible = false},
        {.name = "Label23", .kind = kLabel, .container = "Frame2", .caption = "8",
         .rect = {3600, 1080, 255, 255}, .visible = false},

        {.name = "Label7", .kind = kLabel, .container = "Frame2", .caption = "Initiative   :",
         .rect = {120, 1440, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command8", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 1440, 255, 255}, .enabled = false},
        {.name = "Label16", .kind = kLabel, .container = "Frame2", .caption = "0",
         .rect = {2400, 1440, 375, 255}},
        {.name = "Command9", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 1440, 255, 255}},
        {.name = "Label24", .kind = kLabel, .container = "Frame2", .caption = "0",
         .rect = {3240, 1440, 255, 255}, .visible = false},
        {.name = "Label25", .kind = kLabel, .container = "Frame2", .caption = "46",
         .rect = {3600, 1440, 255, 255}, .visible = false},

        {.name = "Label8", .kind = kLabel, .container = "Frame2", .caption = "Vitesse      :",
         .rect = {120, 1800, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command12", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 1800, 255, 255}, .enabled = false},
        {.name = "Label53", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {2400, 1800, 375, 255}},
        {.name = "Command25", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 1800, 255, 255}},
        {.name = "Label26", .kind = kLabel, .container = "Frame2", .caption = "1",
         .rect = {3240, 1800, 255, 255}, .visible = false},
        {.name = "Label27", .kind = kLabel, .container = "Frame2", .caption = "8",
         .rect = {3600, 1800, 255, 255}, .visible = false},

        {.name = "Label9", .kind = kLabel, .container = "Frame2", .caption = "Chance       :",
         .rect = {120, 2160, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command10", .kind = kButton, .container = "Frame2", .caption = "-",
         .rect = {2040, 2160, 255, 255}, .enabled = false},
        {.name = "Label17", .kind = kLabel, .container = "Frame2", .caption = "0",
         .rect = {2400, 2160, 375, 255}},
        {.name = "Command11", .kind = kButton, .container = "Frame2", .caption = "+",
         .rect = {2760, 2160, 255, 255}},
        {.name = "Label28", .kind = kLabel, .container = "Frame2", .caption = "0",
         .rect = {3240, 2160, 255, 255}, .visible = false},
        {.name = "Label29", .kind = kLabel, .container = "Frame2", .caption = "42",
         .rect = {3600, 2160, 255, 255}, .visible = false},

        {.name = "Label10", .kind = kLabel, .container = "Frame2", .caption = "Attaque      :",
         .rect = {120, 2520, 1935, 255}, .font = kCourierBold, .foreColor = kBlue},
        {.name = "Command13", .kind = kButton, .container = "Frame2", .caption = "Attaque",
         .rect = {2040, 2520, 975, 255}},
        {.name = "Label30", .kind = kLabel, .container = "Frame2", .caption = "11",
         .rect = {3240, 2520, 255, 255}, .visible = false},
        {.name = "Label31", .kind = kLabel, .container = "Frame2", .caption = "22",
         .rect = {3600, 2520, 255, 255}, .visible = false},
        {.name = "Label56", .kind = kLabel, .container = "Frame2", .caption = "0",
         .rect = {1560, 2520, 255, 255}, .visible = false},

        // CREDIT.
        {.name = "Label11", .kind = kLabel, .container = "Frame4", .caption = kCreditSentence,
         .rect = {120, 240, 5055, 495}},
        {.name = "Command16", .kind = kButton, .container = "Frame4", .caption = "10",
         .rect = {120, 720, 1935, 495}, .visible = false},
        {.name = "Label12", .kind = kLabel, .container = "Frame4", .caption = "80",
         .rect = {2280, 720, 735, 495}, .font = kSans18, .foreColor = kGreen,
         .backColor = kBlack},

        // MAGIE; its 25 boxes follow below.
        {.name = "Label32", .kind = kLabel, .container = "Frame5", .caption = "Blanc :",
         .rect = {120, 240, 855, 255}, .font = kCourier},
        {.name = "Label33", .kind = kLabel, .container = "Frame5", .caption = "Bleu  :",
         .rect = {120, 480, 855, 255}, .font = kCourier},
        {.name = "Label34", .kind = kLabel, .container = "Frame5", .caption = "Noir  :",
         .rect = {120, 720, 855, 255}, .font = kCourier},
        {.name = "Label35", .kind = kLabel, .container = "Frame5", .caption = "Rouge :",
         .rect = {120, 960, 855, 255}, .font = kCourier},
        {.name = "Label36", .kind = kLabel, .container = "Frame5", .caption = "Vert  :",
         .rect = {120, 1200, 855, 255}, .font = kCourier},
        {.name = "Label37", .kind = kLabel, .container = "Frame5", .caption = "Point de Magie :",
         .rect = {3000, 240, 2055, 375}, .font = kSans975},
        {.name = "LabelM", .kind = kLabel, .container = "Frame5", .caption = "5",
         .rect = {3720, 720, 615, 615}, .font = kSans24, .foreColor = kBlue},

        // The attack panel.
        {.name = "Command17", .kind = kButton, .container = "Frame6", .caption = "+",
         .rect = {120, 240, 255, 255}},
        {.name = "Command19", .kind = kButton, .container = "Frame6", .caption = "+",
         .rect = {720, 240, 255, 255}},
        {.name = "Command21", .kind = kButton, .container = "Frame6", .caption = "+",
         .rect = {1440, 240, 255, 255}},
        {.name = "Label38", .kind = kLabel, .container = "Frame6", .caption = "1",
         .rect = {120, 480, 255, 495}, .font = kSans18, .foreColor = kGreen, .backColor = kBlack},
        {.name = "Label39", .kind = kLabel, .container = "Frame6", .caption = "D",
         .rect = {360, 480, 375, 495}, .font = kSans18, .foreColor = kGreen, .backColor = kBlack},
        {.name = "Label40", .kind = kLabel, .container = "Frame6", .caption = "4",
         .rect = {720, 480, 495, 495}, .font = kSans18, .foreColor = kGreen, .backColor = kBlack},
        {.name = "Label42", .kind = kLabel, .container = "Frame6", .caption = "+",
         .rect = {1200, 480, 255, 495}, .font = kSans18, .foreColor = kGreen, .backColor = kBlack},
        {.name = "Label43", .kind = kLabel, .container = "Frame6", .caption = "0",
         .rect = {1440, 480, 255, 495}, .font = kSans18, .foreColor = kGreen, .backColor = kBlack},
        {.name = "Command18", .kind = kButton, .container = "Frame6", .caption = "-",
         .rect = {120, 960, 255, 255}},
        {.name = "Command20", .kind = kButton, .container = "Frame6", .caption = "-",
         .rect = {720, 960, 255, 255}},
        {.name = "Command22", .kind = kButton, .container = "Frame6", .caption = "-",
         .rect = {1440, 960, 255, 255}},
        {.name = "Command24", .kind = kButton, .container = "Frame6", .caption = "v",
         .rect = {1800, 360, 255, 735}, .visible = false},
        {.name = "Label41", .kind = kLabel, .container = "Frame6",
         .caption = "Vous êtes sur le point d'attribuer", .rect = {2160, 240, 2295, 255}},
        {.name = "Label44", .kind = kLabel, .container = "Frame6", .caption = "1",
         .rect = {4440, 240, 135, 255}},
        {.name = "Label45", .kind = kLabel, .container = "Frame6", .caption = "D",
         .rect = {4560, 240, 135, 255}},
        {.name = "Label46", .kind = kLabel, .container = "Frame6", .caption = "4",
         .rect = {4680, 240, 255, 255}},
        {.name = "Label49", .kind = kLabel, .container = "Frame6", .caption = "+",
         .rect = {4920, 240, 135, 255}, .visible = false},
        {.name = "Label50", .kind = kLabel, .container = "Frame6", .caption = "0",
         .rect = {5040, 240, 135, 255}, .visible = false},
        {.name = "Label47", .kind = kLabel, .container = "Frame6", .caption = "à l'attaque de votre",
         .rect = {2160, 480, 1455, 255}},
        {.name = "Label48", .kind = kLabel, .container = "Frame6", .caption = "homme.",
         .rect = {3720, 480, 1455, 255}},
        {.name = "Label54", .kind = kLabel, .container = "Frame6",
         .caption = "Demi-point disponible :", .rect = {2160, 720, 1695, 255}},
        {.name = "Label55", .kind = kLabel, .container = "Frame6", .caption = "80",
         .rect = {3840, 720, 375, 255}},
        {.name = "Label51", .kind = kLabel, .container = "Frame6",
         .caption = "coût (en demi-point) :", .rect = {2160, 960, 1575, 255}},
        {.name = "Label52", .kind = kLabel, .container = "Frame6", .caption = "5",
         .rect = {3720, 960, 255, 255}},
        {.name = "Command23", .kind = kButton, .container = "Frame6", .caption = "Valider",
         .rect = {4440, 480, 735, 255}},
        {.name = "Command27", .kind = kButton, .container = "Frame6", .caption = "Annuler",
         .rect = {4440, 960, 735, 255}},
    };
    // The magic grid: row r (Blanc to Vert), column c, box Check(5r + c); only column 1 shows.
    for (int r = 0; r < 5; ++r) {
        // Columns count from 1 to match the box numbers, while rows count from 0. The two offsets
        // below, c - 1 for the position and 5 * r + c - 1 for the name, follow from that.
        for (int c = 1; c <= 5; ++c) {
            // For r = 1 and c = 2 the index is 5 + 2 - 1 = 6, which is "Check7". Its left is 1080
            // + 360 = 1440 and its top 240 + 240 = 480, the top of the "Bleu  :" label, so the
            // grid's rows stay level with the colour labels written out above. The last box,
            // Check25, is at 2520 and 1200 and ends at 2775, before the magic points label at
            // 3000. The boxes set no caption, because the label on the left names the row.
            t.push_back({.name = BoxNames()[static_cast<std::size_t>(5 * r + c - 1)],
                         .kind = kBox,
                         .container = "Frame5",
                         .rect = {1080 + 360 * (c - 1), 240 + 240 * r, 255, 255},
                         .visible = c == 1});
        }
    }
    // The table holds 102 rows written out and 25 from the loop, 127 in all. The boxes come last,
    // after the attack panel, and not beside the other MAGIE controls, so a row's position says
    // nothing about its container; only the container field does.
    return t;
}

}  // namespace

// Name, caption and rect of the start window. The window is 3315 by 1950, and its one frame ends
// at 120 + 3015 = 3135 and 120 + 1695 = 1815, so both sizes have to be kept in step if the frame
// grows.
Window Form1Window() { return {"Form1", "VELDRANOX", {6000, 4710, 3315, 1950}}; }

// Names are unique only within a window: Frame1, Option1 to Option3, Command1 and Command2 exist
// on the sheet too, as quite different controls. A lookup by name has to use the table of the
// right window. The list is built on the first call, and the reference stays valid until the
// program ends.
const std::vector<Control>& Form1Controls() {
    // The selected option, Option3, is also the only one of the three that is enabled, so the
    // dialog opens with a single possible choice. The two buttons share the width of the options:
    // the second ends at 1560 + 1335 = 2895, the same as 120 + 2775.
    static const std::vector<Control> table = {
        {.name = "Frame1", .kind = kFrame, .caption = "Création", .rect = {120, 120, 3015, 1695}},
        {.name = "Option1", .kind = kOption, .container = "Frame1",
         .caption = "Création totalement aléatoire", .rect = {120, 240, 2775, 255},
         .enabled = false},
        {.name = "Option2", .kind = kOption, .container = "Frame1",
         .caption = "Création d'une race aléatoirement", .rect = {120, 480, 2775, 255},
         .enabled = false},
        {.name = "Option3", .kind = kOption, .container = "Frame1",
         .caption = "Création d'un héro personnalisé", .rect = {120, 720, 2775, 255}, .value = 1},
        {.name = "Command1", .kind = kButton, .container = "Frame1", .caption = "OK",
         .rect = {120, 1080, 1335, 375}},
        {.name = "Command2", .kind = kButton, .container = "Frame1", .caption = "QUITTER",
         .rect = {1560, 1080, 1335, 375}},
    };
    return table;
}

// Unlike the start window, this one has its own name as its caption. With a width of 10050 it
// holds the right-hand frames, which end at 4560 + 5295 = 9855. VitCh, LblV and LblA sit at 15000,
// beyond the right edge, and are hidden as well.
Window Form2Window() { return {"Form2", "Form2", {2500, 120, 10050, 10740}}; }

// Returns the same table on each call, so callers may keep references to its rows. They must not
// expect to see changes made by a running window: the rows describe the opening state only.
const std::vector<Control>& Form2Controls() {
    // BuildForm2 runs once, on the first call. It calls BoxNames while this table is still being
    // set up, so the names are complete first and, since statics are destroyed in reverse order,
    // are destroyed after the table whose views refer to them.
    static const std::vector<Control> table = BuildForm2();
    return table;
}

}  // namespace expected_forms
