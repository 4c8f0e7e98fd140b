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
    testing::Values(
        WordsCase{"LinesAndTabs", kNotes, "a\r\nb\rc\n\td", "a\nb\nc\n\td", ""},
        WordsCase{"TenThousand", kNotes, Repeat("ê", 10'000), Repeat("ê", 10'000), ""},
        WordsCase{"OnePast", kNotes, Repeat("ê", 10'001), "", "10\u202f000 caractères"},
        WordsCase{"Nul", kNotes, std::string("a\0b", 3), "", "caractère de contrôle"},
        WordsCase{"Escape", kNotes, "a\x1b[31m", "", "caractère de contrôle"},
        WordsCase{"Surrogate", kNotes, "\xED\xA0\x80", "", "UTF-8"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
