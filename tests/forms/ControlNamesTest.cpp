// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"

namespace {

using model::ControlDef;
using model::ControlId;
using model::ControlKind;
namespace sheet = forms::form2::controls;
using namespace std::string_view_literals;
namespace dialog = forms::form1::controls;

// One case of the parametrised test: a header's source text is searched for the names it writes,
// and these are looked up in `controls`, the table of the window it belongs to. The span only
// views that table, which has to outlive the case.
struct NamesHeader {
    const char* file;  // under src/
    std::span<const ControlDef> controls;
    // The meanings that the header takes from the rows of the window's table rather than
    // writing the control's name itself.
    std::vector<ControlId> fromRows;

    // googletest finds this through the argument's type and prints the path instead of the
    // object's bytes when a case fails.
    friend void PrintTo(const NamesHeader& header, std::ostream* os) { *os << header.file; }
};

// Gathers the sheet's meanings that come from arrays: the race options, six controls for each
// attribute row, the colour labels and the magic boxes. Duplicates are kept on purpose, since the
// test counts them: a control listed in two arrays has to come out as 2. An array added to the
// header as a source of meanings has to be added here too, or its controls escape the count.
std::vector<ControlId> SheetRowsMeanings() {
    std::vector<ControlId> ids(sheet::kRaceOptions.begin(), sheet::kRaceOptions.end());
    for (const sheet::AttributeControls& row : sheet::kAttributeControls) {
        ids.insert(ids.end(),
                   {row.heading, row.minus, row.value, row.plus, row.minimum, row.maximum});
    }
    ids.insert(ids.end(), sheet::kColourLabels.begin(), sheet::kColourLabels.end());
    ids.insert(ids.end(), sheet::kMagicGridBoxes.begin(), sheet::kMagicGridBoxes.end());
    return ids;
}

// Reads the source as text, since the names are gone once the header is compiled to indices. A
// file that cannot be opened gives an empty string, which the caller checks for.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(VELDRANOX_SOURCE_DIR) + "/src/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ControlNames : public ::testing::TestWithParam<NamesHeader> {};

// Every control name that a names header writes is a control of its own window (a name
// resolved against the other window would compile and point at some unrelated control), and
// no control carries two meanings.
TEST_P(ControlNames, EachNameIsOneControlOfItsWindowWithOneMeaning) {
    const NamesHeader& header = GetParam();
    const std::string text = ReadSource(header.file);
    ASSERT_FALSE(text.empty()) << header.file;

    std::map<std::string, int> meanings;
    // Group 1 is an optional qualifier, group 2 the name: Id("Command1") leaves group 1 unmatched,
    // while form1::Id("Command1") fills it with form1::. The word boundary keeps ControlId("...")
    // out. The raw string needs its own delimiter because the pattern itself contains a
    // parenthesis followed by a quote.
    const std::regex written(R"re((\w+::)?\bId\("([^"]*)"\))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), written);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        // A names header resolves its names unqualified, in its own window; a qualifier could lead
        // to the other one.
        EXPECT_FALSE((*it)[1].matched) << name << " is resolved as " << (*it)[0];
        const bool known = std::any_of(header.controls.begin(), header.controls.end(),
                                       [&](const ControlDef& c) { return c.name == name; });
        EXPECT_TRUE(known) << name << " is no control of the window";
        // Counted by name, so that two constants written for the same control meet in one entry.
        ++meanings[name];
    }
    // If the way names are written changed, the pattern would match nothing and the loop above
    // would pass without checking a name.
    ASSERT_FALSE(meanings.empty()) << "no Id(\"...\") found in " << header.file;
    // Row meanings are turned back into names through the table, so a control that is both written
    // by name and held in a row reaches 2 and fails below.
    for (ControlId id : header.fromRows) ++meanings[std::string(header.controls[id.index].name)];
    for (const auto& [name, count] : meanings) EXPECT_EQ(count, 1) << name;
}

// The case's index gives its name: 0 is Sheet, anything else Dialog. A third header needs a name
// of its own, because googletest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(
    Windows, ControlNames,
    ::testing::Values(NamesHeader{"forms/SheetControls.h", forms::form2::kControls,
                                  SheetRowsMeanings()},
                      NamesHeader{"forms/StartupControls.h", forms::form1::kControls, {}}),
    [](const auto& info) { return info.index == 0 ? std::string("Sheet") : "Dialog"; });

// An id is only a position in one window's table. One from the dialog would compile here and give
// an unrelated control of the sheet, so each window has its own lookup.
const ControlDef& SheetControl(ControlId id) { return forms::form2::kControls[id.index]; }

// Holds a reference and a view, not copies: the control and the caption's text have to outlive the
// row.
struct Seen {
    const ControlDef& control;
    ControlKind kind;
    std::string_view caption;
};

const ControlDef& DialogControl(ControlId id) { return forms::form1::kControls[id.index]; }

// The meanings whose control the window's table shows by its kind and caption: a meaning put on
// the wrong control shows up here.
TEST(ControlNames, MeaningsMatchWhatTheirControlShows) {
    using enum ControlKind;
    // The sheet's table shows this race before any choice is made, so its texts are compared with
    // the profile rather than repeated here. A change to the profile's wording needs the same
    // change in the table.
    const forms::RaceProfile& start = forms::ProfileOf(forms::Race::Homme);
    // Kind and caption work together: "Attaque" is both a frame and a button, and only the kind
    // tells kAttackPanel from kAttack. Swapping kAttackCostMinimum with kAttackCostMaximum fails
    // both rows, as "11" and "22" change places.
    const Seen cases[] = {
        {DialogControl(dialog::kOpenSheet), CommandButton, "OK"},
        {DialogControl(dialog::kQuit), CommandButton, "QUITTER"},
        {DialogControl(dialog::kCustomHero), OptionButton, "Création d'un héro personnalisé"},
        {DialogControl(dialog::kRandomHero), OptionButton, "Création totalement aléatoire"},
        {DialogControl(dialog::kRandomRace), OptionButton, "Création d'une race aléatoirement"},
        {SheetControl(sheet::kRaceFrame), Frame, "RACE"},
        {SheetControl(sheet::kSheetFrame), Frame, "FICHE"},
        {SheetControl(sheet::kMagicFrame), Frame, "MAGIE"},
        {SheetControl(sheet::kAttackPanel), Frame, "Attaque"},
        {SheetControl(sheet::kConfirmRace), CommandButton, "Valider la race du héro"},
        {SheetControl(sheet::kRaceDescription), Label, start.description},
        {SheetControl(sheet::kRaceCapacity), Label, start.capacity},
        {SheetControl(sheet::kRaceVice), Label, start.vice},
        {SheetControl(sheet::kAttack), CommandButton, "Attaque"},
        {SheetControl(sheet::kAttackHeading), Label, "Attaque      :"},
        {SheetControl(sheet::kAttackCostMinimum), Label, "11"},
        {SheetControl(sheet::kAttackCostMaximum), Label, "22"},
        {SheetControl(sheet::kHeldAttackCost), Label, "0"},
        {SheetControl(sheet::kBalance), Label, "80"},
        {SheetControl(sheet::kBalanceToTen), CommandButton, "10"},
        {SheetControl(sheet::kMagicPoints), Label, "5"},
        {SheetControl(sheet::kSentenceStart), Label, "Vous êtes sur le point d'attribuer"},
        {SheetControl(sheet::kSentenceMiddle), Label, "à l'attaque de votre"},
        {SheetControl(sheet::kRaceWord), Label, start.word},
        {SheetControl(sheet::kDemiPointsAvailable), Label, "80"},
        {SheetControl(sheet::kAttackCost), Label, "5"},
        {SheetControl(sheet::kConfirmAttack), CommandButton, "Valider"},
        {SheetControl(sheet::kCancelAttack), CommandButton, "Annuler"},
        {SheetControl(sheet::kShowBonusCopies), CommandButton, "v"},
        {SheetControl(sheet::kQuit), CommandButton, "QUITTER"},
        {SheetControl(sheet::kEnableRaceFrame), CommandButton, "RACE ENABLED"},
        {SheetControl(sheet::kShowSheetFrame), CommandButton, "Fiche visible"},
        {SheetControl(sheet::kShowLimits), CommandButton, "Label visible"},
    };
    for (const Seen& seen : cases) {
        EXPECT_EQ(seen.control.kind, seen.kind) << seen.control.name;
        // The comparison is exact, down to the run of blanks before the colon in the attack's
        // heading.
        EXPECT_EQ(seen.control.caption, seen.caption) << seen.control.name;
    }
}

// The panel's figures with the buttons above and below them, and the sentence's copies of the
// figures, read left to right on one line: a meaning swapped with its neighbour breaks the order.
TEST(ControlNames, DiceControlsStandWhereTheirMeaningPutsThem) {
    // A figure of the panel, the two buttons that change it and its repetition in the sentence.
    struct Column {
        ControlId up;
        ControlId figure;
        ControlId down;
        ControlId copy;
    };
    const std::array columns{
        Column{sheet::kCountUp, sheet::kCount, sheet::kCountDown, sheet::kCountCopy},
        Column{sheet::kFacesUp, sheet::kFaces, sheet::kFacesDown, sheet::kFacesCopy},
        Column{sheet::kBonusUp, sheet::kBonus, sheet::kBonusDown, sheet::kBonusCopy}};
    for (const Column& c : columns) {
        EXPECT_EQ(SheetControl(c.up).caption, "+"sv) << SheetControl(c.up).name;
        EXPECT_EQ(SheetControl(c.down).caption, "-"sv) << SheetControl(c.down).name;
        // Equal left edges put the button in its figure's column; with the buttons of two columns
        // swapped, the captions would still match and only this would fail.
        EXPECT_EQ(SheetControl(c.up).rect.left, SheetControl(c.figure).rect.left)
            << SheetControl(c.up).name;
        EXPECT_EQ(SheetControl(c.down).rect.left, SheetControl(c.figure).rect.left)
            << SheetControl(c.down).name;
        // Tops grow downwards, so the button above has the smaller one.
        EXPECT_LT(SheetControl(c.up).rect.top, SheetControl(c.figure).rect.top)
            << SheetControl(c.up).name;
        EXPECT_GT(SheetControl(c.down).rect.top, SheetControl(c.figure).rect.top)
            << SheetControl(c.down).name;
        // Both show the same starting figure, which ties the copy to its column.
        EXPECT_EQ(SheetControl(c.copy).caption, SheetControl(c.figure).caption)
            << SheetControl(c.copy).name;
    }
    // The sign is not among the columns, so its copy is compared on its own.
    EXPECT_EQ(SheetControl(sheet::kSignCopy).caption, SheetControl(sheet::kBonusSign).caption);
    const std::array sentence{sheet::kCountCopy, sheet::kLetterCopy, sheet::kFacesCopy,
                              sheet::kSignCopy, sheet::kBonusCopy};
    // Each piece is held to the line of the sentence's start, and from the second on to the right
    // of the piece before it: five pieces, four comparisons of left edges.
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const ControlDef& piece = SheetControl(sentence[i]);
        EXPECT_EQ(piece.rect.top, SheetControl(sheet::kSentenceStart).rect.top) << piece.name;
        if (i > 0) {
            EXPECT_GT(piece.rect.left, SheetControl(sentence[i - 1]).rect.left) << piece.name;
        }
    }
}

// Each attribute's row reads heading, "-", value, "+", minimum, maximum on one line, and the
// attack's cost limits sit on the attack's line; so do the limits that a new race writes.
TEST(ControlNames, RowsReadLeftToRight) {
    for (const sheet::AttributeControls& row : sheet::kAttributeControls) {
        // The order of this array is the order expected on screen; the loop below compares
        // neighbours, so moving an entry changes what is tested.
        const std::array order{row.heading, row.minus,   row.value,
                               row.plus,    row.minimum, row.maximum};
        // Starts at 1 because the heading is the reference for the line and has no neighbour on
        // its left: six controls give five comparisons each way.
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_EQ(SheetControl(order[i]).rect.top, SheetControl(row.heading).rect.top)
                << SheetControl(order[i]).name;
            EXPECT_GT(SheetControl(order[i]).rect.left, SheetControl(order[i - 1]).rect.left)
                << SheetControl(order[i]).name;
        }
        EXPECT_EQ(SheetControl(row.minus).caption, "-"sv) << SheetControl(row.minus).name;
        EXPECT_EQ(SheetControl(row.plus).caption, "+"sv) << SheetControl(row.plus).name;
    }
    for (std::size_t i = 0; i < sheet::kLimitLabels.size(); ++i) {
        const sheet::LimitLabels& limits = sheet::kLimitLabels[i];
        // The limits are listed with the attributes first, in the order of their rows, and the
        // attack after them: an index below kAttributeCount picks that row's heading, a later one
        // the attack's.
        const ControlId line = i < forms::kAttributeCount ? sheet::kAttributeControls[i].heading
                                                          : sheet::kAttackHeading;
        EXPECT_EQ(SheetControl(limits.minimum).rect.top, SheetControl(line).rect.top) << i;
        EXPECT_EQ(SheetControl(limits.maximum).rect.top, SheetControl(line).rect.top) << i;
        // The tops alone would not notice a minimum swapped with its maximum, as both are on the
        // same line.
        EXPECT_LT(SheetControl(limits.minimum).rect.left, SheetControl(limits.maximum).rect.left)
            << i;
    }
}

// The magic grid's boxes come row by row, each row left to right beside its colour's label.
TEST(ControlNames, MagicBoxesFollowTheirColourRow) {
    // Rows count from 0, columns from 1.
    for (int row = 0; row < forms::kMagicRows; ++row) {
        const ControlDef& label = SheetControl(sheet::kColourLabels[static_cast<std::size_t>(row)]);
        for (int column = 1; column <= forms::kMagicColumns; ++column) {
            // Box numbers start at 1 and the array at 0, hence the subtraction: box 1 is at index
            // 0.
            const auto index = static_cast<std::size_t>(forms::MagicBoxNumber(row, column) - 1);
            const ControlDef& box = SheetControl(sheet::kMagicGridBoxes[index]);
            EXPECT_EQ(box.kind, ControlKind::CheckBox) << box.name;
            EXPECT_EQ(box.rect.top, label.rect.top) << box.name;
            EXPECT_GT(box.rect.left, label.rect.left) << box.name;
            // The first column has only the label on its left. For the very first box, index - 1
            // would wrap round to a huge value and read outside the array; for the first box of a
            // later row it would be a box of the row before.
            if (column > 1) {
                EXPECT_GT(box.rect.left, SheetControl(sheet::kMagicGridBoxes[index - 1]).rect.left)
                    << box.name;
            }
        }
    }
}

}  // namespace
