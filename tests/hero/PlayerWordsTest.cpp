// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "hero/PlayerWords.h"

namespace {

struct WordsCase {
    std::string label;
    std::string written;
    std::string kept;    // when taken
    std::string reason;  // a part of the refusal; empty when taken
};
void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.label; }

class NameCheck : public testing::TestWithParam<WordsCase> {};

// A name is trimmed and kept up to 60 characters (not bytes); a control character, broken
// UTF-8 or a 61st character is refused with its reason, and nothing is kept.
TEST_P(NameCheck, KeepsOrSaysWhy) {
    const WordsCase& c = GetParam();
    std::string kept = "unchanged";
    const std::string reason = hero::CheckName(c.written, kept);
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

INSTANTIATE_TEST_SUITE_P(
    Names, NameCheck,
    testing::Values(WordsCase{"Trimmed", "  Aëlys la Sage  ", "Aëlys la Sage", ""},
                    WordsCase{"EmptyTakesTheNameAway", "   ", "", ""},
                    WordsCase{"SixtyAccentedCharacters", Repeat("é", 60), Repeat("é", 60), ""},
                    WordsCase{"SixtyOne", Repeat("é", 61), "", "60 caractères"},
                    WordsCase{"Tab", "Aë\tlys", "", "caractère de contrôle"},
                    WordsCase{"LineEnd", "Aë\nlys", "", "caractère de contrôle"},
                    WordsCase{"C1Control", "Aë\u0085lys", "", "caractère de contrôle"},
                    WordsCase{"BrokenUtf8", "A\xC3", "", "UTF-8"}),
    [](const auto& info) { return info.param.label; });

class NotesCheck : public testing::TestWithParam<WordsCase> {};

// Notes keep their lines (any line end made "\n") and tabs, up to 10,000 characters; any other
// control character or broken UTF-8 is refused.
TEST_P(NotesCheck, KeepsOrSaysWhy) {
    const WordsCase& c = GetParam();
    std::string kept = "unchanged";
    const std::string reason = hero::CheckNotes(c.written, kept);
    if (c.reason.empty()) {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(kept, c.kept);
    } else {
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(kept, "unchanged");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NotesCheck,
    testing::Values(WordsCase{"LinesAndTabs", "a\r\nb\rc\n\td", "a\nb\nc\n\td", ""},
                    WordsCase{"TenThousand", Repeat("ê", 10'000), Repeat("ê", 10'000), ""},
                    WordsCase{"OnePast", Repeat("ê", 10'001), "", "10\u202f000 caractères"},
                    WordsCase{"Nul", std::string("a\0b", 3), "", "caractère de contrôle"},
                    WordsCase{"Escape", "a\x1b[31m", "", "caractère de contrôle"},
                    WordsCase{"Surrogate", "\xED\xA0\x80", "", "UTF-8"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
