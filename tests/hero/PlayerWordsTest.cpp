// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "hero/PlayerWords.h"

namespace {

// The name and the notes are checked alike: what is written is kept as the check makes it, or
// refused with its reason and nothing kept.
using Check = std::string (*)(std::string_view written, std::string& kept);

struct WordsCase {
    std::string label;
    Check check;
    std::string written;
    std::string kept;    // when taken
    std::string reason;  // a part of the refusal; empty when taken
};
void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.label; }

class WordsCheck : public testing::TestWithParam<WordsCase> {};

TEST_P(WordsCheck, KeepsOrSaysWhy) {
    const WordsCase& c = GetParam();
    std::string kept = "unchanged";
    const std::string reason = c.check(c.written, kept);
    if (c.reason.empty()) {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(kept, c.kept);
    } else {
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(kept, "unchanged");
    }
}

std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

constexpr Check kName = hero::CheckName;
constexpr Check kNotes = hero::CheckNotes;

// A name is trimmed and kept up to 60 characters (not bytes); a control character, broken
// UTF-8 or a 61st character is refused with its reason, and nothing is kept.
INSTANTIATE_TEST_SUITE_P(
    Names, WordsCheck,
    testing::Values(WordsCase{"Trimmed", kName, "  Aëlys la Sage  ", "Aëlys la Sage", ""},
                    WordsCase{"EmptyTakesTheNameAway", kName, "   ", "", ""},
                    WordsCase{"SixtyAccentedCharacters", kName, Repeat("é", 60), Repeat("é", 60),
                              ""},
                    WordsCase{"SixtyOne", kName, Repeat("é", 61), "", "60 caractères"},
                    WordsCase{"Tab", kName, "Aë\tlys", "", "caractère de contrôle"},
                    WordsCase{"LineEnd", kName, "Aë\nlys", "", "caractère de contrôle"},
                    WordsCase{"C1Control", kName, "Aë\u0085lys", "", "caractère de contrôle"},
                    WordsCase{"BrokenUtf8", kName, "A\xC3", "", "UTF-8"}),
    [](const auto& info) { return info.param.label; });

// Notes keep their lines (any line end made "\n") and tabs, up to 10,000 characters; any other
// control character or broken UTF-8 is refused.
INSTANTIATE_TEST_SUITE_P(
    Notes, WordsCheck,
    testing::Values(WordsCase{"LinesAndTabs", kNotes, "a\r\nb\rc\n\td", "a\nb\nc\n\td", ""},
                    WordsCase{"TenThousand", kNotes, Repeat("ê", 10'000), Repeat("ê", 10'000), ""},
                    WordsCase{"OnePast", kNotes, Repeat("ê", 10'001), "", "10\u202f000 caractères"},
                    WordsCase{"Nul", kNotes, std::string("a\0b", 3), "", "caractère de contrôle"},
                    WordsCase{"Escape", kNotes, "a\x1b[31m", "", "caractère de contrôle"},
                    WordsCase{"Surrogate", kNotes, "\xED\xA0\x80", "", "UTF-8"}),
    [](const auto& info) { return info.param.label; });

struct CleanCase {
    std::string label;
    std::string inFile;
    std::string opened;
    bool controls;  // what opening says it mended
    bool cut;
};
void PrintTo(const CleanCase& c, std::ostream* out) { *out << c.label; }

class NameCleaned : public testing::TestWithParam<CleanCase> {};

// A name from a file opens as the name's dialog would have made it: every control character a
// blank, its ends trimmed, 60 characters at most; a name the dialog would take comes through
// as it is, and nothing is said of it.
TEST_P(NameCleaned, AsTheDialogMakesIt) {
    const CleanCase& c = GetParam();
    std::string name = c.inFile;
    hero::WordsCleaned cleaned;
    hero::CleanName(name, cleaned);
    EXPECT_EQ(name, c.opened);
    EXPECT_EQ(cleaned.nameControls, c.controls);
    EXPECT_EQ(cleaned.nameCut, c.cut);
    EXPECT_FALSE(cleaned.notesControls || cleaned.notesCut);
    std::string again;
    EXPECT_EQ(hero::CheckName(name, again), "") << "the dialog would refuse what opened";
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameCleaned,
    testing::Values(CleanCase{"AsWritten", "Aëlys la Sage", "Aëlys la Sage", false, false},
                    CleanCase{"Nul", std::string("notes.txt\0", 10), "notes.txt", true, false},
                    CleanCase{"LineEndAndTab", "Aë\nly\ts", "Aë ly s", true, false},
                    CleanCase{"Escape", "\x1b[31mAëlys", "[31mAëlys", true, false},
                    CleanCase{"BrokenUtf8", "A\xC3", "A\uFFFD", true, false},
                    // An earlier save took a 245-character file name whole.
                    CleanCase{"FromALongFileName", Repeat("é", 245), Repeat("é", 60), false, true},
                    CleanCase{"CutThenTrimmed", Repeat("a", 59) + "  b", Repeat("a", 59), false,
                              true}),
    [](const auto& info) { return info.param.label; });

class NotesCleaned : public testing::TestWithParam<CleanCase> {};

// Notes from a file keep their lines and tabs; any other control character becomes a blank,
// and they are cut at 10,000 characters.
TEST_P(NotesCleaned, AsTheDialogMakesThem) {
    const CleanCase& c = GetParam();
    std::string notes = c.inFile;
    hero::WordsCleaned cleaned;
    hero::CleanNotes(notes, cleaned);
    EXPECT_EQ(notes, c.opened);
    EXPECT_EQ(cleaned.notesControls, c.controls);
    EXPECT_EQ(cleaned.notesCut, c.cut);
    std::string again;
    EXPECT_EQ(hero::CheckNotes(notes, again), "") << "the dialog would refuse what opened";
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NotesCleaned,
    testing::Values(CleanCase{"LinesAndTabs", "a\nb\n\tc", "a\nb\n\tc", false, false},
                    CleanCase{"OtherLineEnds", "a\r\nb\rc", "a\nb\nc", false, false},
                    CleanCase{"NulAndEscape", std::string("a\0b\x1b", 4), "a b ", true, false},
                    CleanCase{"PastTenThousand", Repeat("ê", 12'000), Repeat("ê", 10'000), false,
                              true}),
    [](const auto& info) { return info.param.label; });

// What opening tells of what it mended.
TEST(WordsCleaned, SaidInFrench) {
    EXPECT_EQ(hero::CleanedSaid({}), "");
    EXPECT_EQ(hero::CleanedSaid({.nameControls = true, .notesCut = true}),
              "caractères de contrôle du nom remplacés par des blancs, notes coupées à "
              "10\u202f000 caractères");
}

// A file name offered for a hero holds the name's printable characters only, after its last
// "/": a NUL, a line end or a turn of direction would show one name and write another.
TEST(FileStem, PrintableCharactersOnly) {
    EXPECT_EQ(hero::FileStemOf("Aëlys la Sage"), "Aëlys la Sage");
    EXPECT_EQ(hero::FileStemOf(std::string("notes.txt\0", 10)), "notes.txt");
    EXPECT_EQ(hero::FileStemOf("a\nb\tc\x7f"), "abc");
    EXPECT_EQ(hero::FileStemOf("Aëlys\u202Etxt.exe"), "Aëlystxt.exe");
    EXPECT_EQ(hero::FileStemOf("\u200B\u2028 "), "");
    EXPECT_EQ(hero::FileStemOf("../w/escaped"), "escaped");
    EXPECT_EQ(hero::FileStemOf("A\xC3"), "A");
}

}  // namespace
