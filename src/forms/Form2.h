// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "forms/Fonts.h"
#include "forms/MagicGridShape.h"
#include "forms/TableBuilder.h"
#include "forms/RaceProfiles.h"
#include "model/ControlDef.h"

// The hero sheet: six frames (RACE, DESCRIPTIF, FICHE, CREDIT, MAGIE, Attaque) and the buttons
// of the window itself. Its initial state is the one that selecting the Homme race produces.
namespace forms::form2 {

namespace layout {

using model::ControlDef;
using model::ControlKind;
using model::kBlack;
using model::kBlue;
using model::kGreen;

// One row of the FICHE frame: heading, minus button, value, plus button, minimum and maximum.
struct SheetRow {
    std::string_view heading;
    // Padded with spaces to 14 characters, so that the colons line up in the fixed-pitch font the
    // headings use.
    std::string_view headingCaption;
    std::string_view minus;
    std::string_view value;
    // The starting value as text. In each row it equals minimumCaption, which is why the minus
    // buttons are created disabled.
    std::string_view valueCaption;
    std::string_view plus;
    // Names a hidden label: the race's limits are held in the captions of these labels.
    std::string_view minimum;
    std::string_view minimumCaption;
    std::string_view maximum;
    std::string_view maximumCaption;
    // Shared by all six controls of the row. Rows are 360 apart, from 360 to 2160, which leaves
    // 2520 for the Attaque row added separately.
    int top;
};

// The order is that of forms::Attribute, because the attribute's number is used as the index into
// these rows; moving a row alone would tie an attribute to another one's controls. The names are
// spelled out since they follow no sequence: Vitesse has Command12, Label53 and Command25.
inline constexpr std::array<SheetRow, 6> kSheetRows{{
    {"Label4", "Point De Vie :", "Command2", "Label13", "1", "Command3", "Label18", "1", "Label19",
     "7", 360},
    {"Label5", "Force        :", "Command4", "Label14", "1", "Command5", "Label20", "1", "Label21",
     "8", 720},
    {"Label6", "Endurance    :", "Command6", "Label15", "1", "Command7", "Label22", "1", "Label23",
     "8", 1080},
    {"Label7", "Initiative   :", "Command8", "Label16", "0", "Command9", "Label24", "0", "Label25",
     "46", 1440},
    {"Label8", "Vitesse      :", "Command12", "Label53", "1", "Command25", "Label26", "1",
     "Label27", "8", 1800},
    {"Label9", "Chance       :", "Command10", "Label17", "0", "Command11", "Label28", "0",
     "Label29", "42", 2160},
}};

// Where each race option sits in the RACE frame; the captions come with the race profiles.
struct RaceSlot {
    std::string_view option;
    model::Rect rect;
};

// Matched by position with kRaceProfiles, and an option is later looked up by the number of its
// Race, so all three must keep the same order. The first four options form the left column at 120,
// the other four the right column at 2760.
inline constexpr std::array<RaceSlot, 8> kRaceSlots{{
    {"Option1", {120, 240, 1935, 255}},
    {"Option2", {120, 600, 1935, 255}},
    {"Option3", {120, 960, 1935, 255}},
    {"Option4", {120, 1320, 1935, 255}},
    {"Option5", {2760, 240, 1455, 255}},
    {"Option6", {2760, 600, 1455, 255}},
    {"Option7", {2760, 960, 1455, 255}},
    {"Option8", {2760, 1320, 1455, 255}},
}};

// Padded to seven characters for the fixed-pitch font. The row number is the index, so there must
// be a caption for each of the kMagicRows rows; with one too few, the read past the end would fail
// the build.
inline constexpr auto kColourRows =
    std::to_array<std::string_view>({"Blanc :", "Bleu  :", "Noir  :", "Rouge :", "Vert  :"});

// Holds Check1 to Check25 at indexes 0 to 24. The table keeps views of this text, so it has to be
// a constant with static storage and not a local of the function that adds the boxes.
inline constexpr NumberedNames<kMagicBoxes> kBoxNames{"Check", 1};
// Label32 to Label36, one for each colour row from top to bottom.
inline constexpr NumberedNames<kMagicRows> kColourLabels{"Label", 32};

// The single source for the opening race: the selected option, the three description texts and the
// word in the attack sentence are all read from it. The figures of the sheet are literals, so
// changing the race here does not change them.
inline constexpr const RaceProfile& kStartRace = ProfileOf(Race::Homme);

constexpr void AddRaceFrame(TableBuilder& t) {
    t.Add({.name = "Frame1",
           .kind = ControlKind::Frame,
           .caption = "RACE",
           .rect = {120, 120, 4335, 2295}});
    for (std::size_t i = 0; i < kRaceSlots.size(); ++i) {
        // Compares the race itself rather than the position, so the right option stays selected if
        // slots and profiles are reordered together.
        const bool homme = kRaceProfiles[i].race == kStartRace.race;
        t.Add({.name = kRaceSlots[i].option,
               .kind = ControlKind::OptionButton,
               .container = "Frame1",
               .caption = kRaceProfiles[i].caption,
               .rect = kRaceSlots[i].rect,
               .value = homme ? 1 : 0});
    }
    t.Add({.name = "Command1",
           .kind = ControlKind::CommandButton,
           .container = "Frame1",
           .caption = "Valider la race du héro",
           .rect = {720, 1680, 2895, 495}});
}

constexpr void AddDescriptionFrame(TableBuilder& t) {
    t.Add({.name = "Frame3",
           .kind = ControlKind::Frame,
           .caption = "DESCRIPTIF",
           .rect = {4560, 120, 5295, 2295}});
    t.Add({.name = "Label1",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .caption = kStartRace.description,
           .rect = {120, 240, 5055, 1455}});
    t.Add({.name = "Label2",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .caption = kStartRace.capacity,
           .rect = {120, 1680, 5055, 255},
           .font = kSansSerifBold});
    t.Add({.name = "Label3",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .caption = kStartRace.vice,
           .rect = {120, 1920, 5055, 255},
           .font = kSansSerifBold});
}

// The frame starts hidden, while its headings, values and buttons are marked visible, so showing
// the frame is enough to reveal them. The limit labels carry their own hidden flag and stay out of
// sight even then.
constexpr void AddSheetFrame(TableBuilder& t) {
    t.Add({.name = "Frame2",
           .kind = ControlKind::Frame,
           .caption = "FICHE",
           .rect = {120, 2520, 4335, 3015},
           .visible = false});
    const auto heading = [&](std::string_view name, std::string_view caption, int top) {
        t.Add({.name = name,
               .kind = ControlKind::Label,
               .container = "Frame2",
               .caption = caption,
               .rect = {120, top, 1935, 255},
               .font = kCourierBold,
               .foreColor = kBlue});
    };
    // These labels serve as storage for numbers, kept as caption text. They are hidden one by one,
    // apart from the frame's own visibility.
    const auto limit = [&](std::string_view name, std::string_view caption, int left, int top) {
        t.Add({.name = name,
               .kind = ControlKind::Label,
               .container = "Frame2",
               .caption = caption,
               .rect = {left, top, 255, 255},
               .visible = false});
    };
    // Adds six controls for each row, 36 in all, at fixed columns with only the top changing.
    for (const SheetRow& row : kSheetRows) {
        heading(row.heading, row.headingCaption, row.top);
        // Force, for example, starts at 1 in a range of 1 to 8: there is nothing to take away, so
        // minus is disabled, while plus is left enabled.
        t.Add({.name = row.minus,
               .kind = ControlKind::CommandButton,
               .container = "Frame2",
               .caption = "-",
               .rect = {2040, row.top, 255, 255},
               .enabled = false});
        t.Add({.name = row.value,
               .kind = ControlKind::Label,
               .container = "Frame2",
               .caption = row.valueCaption,
               .rect = {2400, row.top, 375, 255}});
        t.Add({.name = row.plus,
               .kind = ControlKind::CommandButton,
               .container = "Frame2",
               .caption = "+",
               .rect = {2760, row.top, 255, 255}});
        limit(row.minimum, row.minimumCaption, 3240, row.top);
        limit(row.maximum, row.maximumCaption, 3600, row.top);
    }
    // The Attaque row: its button stands where the others have minus, value and plus.
    heading("Label10", "Attaque      :", 2520);
    // Its width of 975 spans from the left edge of the minus column, 2040, to the right edge of
    // the plus column, 2760 + 255 = 3015.
    t.Add({.name = "Command13",
           .kind = ControlKind::CommandButton,
           .container = "Frame2",
           .caption = "Attaque",
           .rect = {2040, 2520, 975, 255}});
    // The lowest and highest cost of an attack, in the same two columns as the attribute limits.
    limit("Label30", "11", 3240, 2520);
    limit("Label31", "22", 3600, 2520);
    // The cost of the attack now held, 0 as none has been bought yet. It borrows the limit helper
    // only to get a hidden label, and sits outside the minimum and maximum columns.
    limit("Label56", "0", 1560, 2520);
}

constexpr void AddCreditFrame(TableBuilder& t) {
    t.Add({.name = "Frame4",
           .kind = ControlKind::Frame,
           .caption = "CREDIT",
           .rect = {4560, 2520, 5295, 1455}});
    t.Add({.name = "Label11",
           .kind = ControlKind::Label,
           .container = "Frame4",
           .caption = "Vous disposez d'un certain nombre de \"DEMI POINT\" pour la création de "
                      "votre fiche de héro, il vous en reste actuellement :",
           .rect = {120, 240, 5055, 495}});
    t.Add({.name = "Command16",
           .kind = ControlKind::CommandButton,
           .container = "Frame4",
           .caption = "10",
           .rect = {120, 720, 1935, 495},
           .visible = false});
    // The caption is the balance itself, kept as text. Label55 in the attack panel repeats it and
    // must start with the same 80.
    t.Add({.name = "Label12",
           .kind = ControlKind::Label,
           .container = "Frame4",
           .caption = "80",
           .rect = {2280, 720, 735, 495},
           .font = kSansSerif18,
           .foreColor = kGreen,
           .backColor = kBlack});
}

// The frame is visible but disabled at the start, unlike the sheet and attack frames, which start
// hidden.
constexpr void AddMagicFrame(TableBuilder& t) {
    t.Add({.name = "Frame5",
           .kind = ControlKind::Frame,
           .caption = "MAGIE",
           .rect = {4560, 3960, 5295, 1575},
           .enabled = false});
    // The top, 240 + 240 * row, is the same formula as in MagicBoxRect, which keeps each label
    // level with its boxes; change both together.
    for (int row = 0; row < kMagicRows; ++row) {
        t.Add({.name = kColourLabels[static_cast<std::size_t>(row)],
               .kind = ControlKind::Label,
               .container = "Frame5",
               .caption = kColourRows[static_cast<std::size_t>(row)],
               .rect = {120, 240 + 240 * row, 855, 255},
               .font = kCourier});
    }
    t.Add({.name = "Label37",
           .kind = ControlKind::Label,
           .container = "Frame5",
           .caption = "Point de Magie :",
           .rect = {3000, 240, 2055, 375},
           .font = kSansSerif975});
    t.Add({.name = "LabelM",
           .kind = ControlKind::Label,
           .container = "Frame5",
           .caption = "5",
           .rect = {3720, 720, 615, 615},
           .font = kSansSerif24,
           .foreColor = kBlue});
    for (int row = 0; row < kMagicRows; ++row) {
        for (int column = 1; column <= kMagicColumns; ++column) {
            // Box numbers start at 1 and the name table at 0, hence the subtraction below. Row 2,
            // column 3 gives 5 * 2 + 3 = 13, so kBoxNames[12], "Check13", placed at left 1800 and
            // top 720.
            const auto number = static_cast<std::size_t>(MagicBoxNumber(row, column));
            // Only the first column is visible at the start: Check1, Check6, Check11, Check16 and
            // Check21. The other twenty boxes exist from the beginning and merely need showing.
            t.Add({.name = kBoxNames[number - 1],
                   .kind = ControlKind::CheckBox,
                   .container = "Frame5",
                   .rect = MagicBoxRect(row, column),
                   .visible = column == 1});
        }
    }
}

// The dice appear twice, as big labels between the plus and minus buttons and as small copies
// inside a sentence. Both start at 1D4 with a bonus of 0, and their captions must agree here
// because nothing in the table links them.
constexpr void AddAttackPanel(TableBuilder& t) {
    t.Add({.name = "Frame6",
           .kind = ControlKind::Frame,
           .caption = "Attaque",
           .rect = {4560, 5640, 5295, 1335},
           .visible = false});
    const auto button = [&](std::string_view name, std::string_view caption, model::Rect rect) {
        t.Add({.name = name,
               .kind = ControlKind::CommandButton,
               .container = "Frame6",
               .caption = caption,
               .rect = rect});
    };
    const auto dice = [&](std::string_view name, std::string_view caption, model::Rect rect) {
        t.Add({.name = name,
               .kind = ControlKind::Label,
               .container = "Frame6",
               .caption = caption,
               .rect = rect,
               .font = kSansSerif18,
               .foreColor = kGreen,
               .backColor = kBlack});
    };
    // Visible unless told otherwise; only the copies of the sign and the bonus pass false.
    const auto text = [&](std::string_view name, std::string_view caption, model::Rect rect,
                          bool visible = true) {
        t.Add({.name = name,
               .kind = ControlKind::Label,
               .container = "Frame6",
               .caption = caption,
               .rect = rect,
               .visible = visible});
    };
    // Three columns, for the count at 120, the faces at 720 and the bonus at 1440. In each, plus
    // is above the figure at 240 and minus below it at 960.
    button("Command17", "+", {120, 240, 255, 255});
    button("Command19", "+", {720, 240, 255, 255});
    button("Command21", "+", {1440, 240, 255, 255});
    dice("Label38", "1", {120, 480, 255, 495});
    dice("Label39", "D", {360, 480, 375, 495});
    dice("Label40", "4", {720, 480, 495, 495});
    dice("Label42", "+", {1200, 480, 255, 495});
    dice("Label43", "0", {1440, 480, 255, 495});
    button("Command18", "-", {120, 960, 255, 255});
    button("Command20", "-", {720, 960, 255, 255});
    button("Command22", "-", {1440, 960, 255, 255});
    t.Add({.name = "Command24",
           .kind = ControlKind::CommandButton,
           .container = "Frame6",
           .caption = "v",
           .rect = {1800, 360, 255, 735},
           .visible = false});
    text("Label41", "Vous êtes sur le point d'attribuer", {2160, 240, 2295, 255});
    text("Label44", "1", {4440, 240, 135, 255});
    text("Label45", "D", {4560, 240, 135, 255});
    text("Label46", "4", {4680, 240, 255, 255});
    // With a bonus of 0 the sentence reads just 1D4, so the sign and the bonus are hidden, though
    // they already hold "+" and "0".
    text("Label49", "+", {4920, 240, 135, 255}, false);
    text("Label50", "0", {5040, 240, 135, 255}, false);
    text("Label47", "à l'attaque de votre", {2160, 480, 1455, 255});
    text("Label48", kStartRace.word, {3720, 480, 1455, 255});
    text("Label54", "Demi-point disponible :", {2160, 720, 1695, 255});
    text("Label55", "80", {3840, 720, 375, 255});
    text("Label51", "coût (en demi-point) :", {2160, 960, 1575, 255});
    text("Label52", "5", {3720, 960, 255, 255});
    button("Command23", "Valider", {4440, 480, 735, 255});
    button("Command27", "Annuler", {4440, 960, 735, 255});
}

constexpr void AddWindowControls(TableBuilder& t) {
    // Sets no container, so these rectangles are relative to the window's client area and not to a
    // frame.
    const auto button = [&](std::string_view name, std::string_view caption, model::Rect rect,
                            bool visible) {
        t.Add({.name = name,
               .kind = ControlKind::CommandButton,
               .caption = caption,
               .rect = rect,
               .visible = visible});
    };
    button("Command15", "QUITTER", {120, 5640, 2055, 1095}, true);
    button("Command28", "Label visible", {3120, 5640, 1335, 375}, false);
    button("Command14", "RACE ENABLED", {4560, 7080, 1815, 615}, false);
    button("Command26", "Fiche visible", {6480, 7080, 1815, 615}, false);
    // Outside the client area, never shown, and read by no rule.
    for (const auto& [name, top] :
         {std::pair<std::string_view, int>{"VitCh", 120}, {"LblV", 480}, {"LblA", 840}}) {
        t.Add({.name = name,
               .kind = ControlKind::Label,
               .caption = "0",
               .rect = {15000, top, 255, 255},
               .visible = false});
    }
}

// The order of the calls fixes the order of the table and with it each control's index. Ids are
// resolved from names in the same build, so they follow a reordering; an index stored as a plain
// number would not.
constexpr TableBuilder Build() {
    TableBuilder t;
    AddRaceFrame(t);
    AddDescriptionFrame(t);
    AddSheetFrame(t);
    AddCreditFrame(t);
    AddMagicFrame(t);
    AddAttackPanel(t);
    AddWindowControls(t);
    return t;
}

}  // namespace layout

// Build runs twice because the array's length must be a constant before the array can be made: the
// first run yields the size, the second the contents. The 127 controls are then copied out of the
// builder's 256 places, leaving no blank entries for a name search to meet.
inline constexpr auto kControls = Trimmed<layout::Build().size>(layout::Build());

inline constexpr model::WindowDef kWindow{.name = "Form2",
                                          .caption = "Form2",
                                          .client = {0, 0, 9990, 10380},
                                          .defaultFont = kSansSerif,
                                          .foreColor = model::kBlue};

// The outer rectangle that the window's Load handler gives it, whatever the screen.
inline constexpr model::Rect kLoadedRect{2500, 120, 10050, 10740};

// Names are unique only within one window: Command1 here confirms the race, whereas in Form1 it is
// the OK button. An id therefore has meaning only with the table it came from.
consteval model::ControlId Id(std::string_view name) {
    return model::FindControlIn(kControls, name);
}

const model::FormDef& Definition();

}  // namespace forms::form2
