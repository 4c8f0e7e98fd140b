// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestForm.h"
#include "model/FormModel.h"
#include "model/Numbers.h"

namespace {

using model::FormatCaptionNumber;
using model::ParseCaptionNumber;

struct FormatCase {
    const char* name;
    double x;
    const char* text;
};

class Format : public ::testing::TestWithParam<FormatCase> {};

// Every number is written as canonical integer text.
TEST_P(Format, WritesCanonicalIntegerText) {
    EXPECT_EQ(FormatCaptionNumber(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Format,
    ::testing::Values(FormatCase{"Zero", 0.0, "0"}, FormatCase{"NegativeZero", -0.0, "0"},
                      FormatCase{"Balance", 80.0, "80"}, FormatCase{"MinusOne", -1.0, "-1"},
                      FormatCase{"Hundred", 100.0, "100"},
                      FormatCase{"ThreeDigits", -999.0, "-999"},
                      FormatCase{"ProductOfIntegers", 3.0 * 7.0 - 21.0 * 2.0, "-21"},
                      FormatCase{"AlmostWhole", 2.0000000001, "2"},
                      FormatCase{"SmallNegativeRoundsToZero", -0.4, "0"},
                      FormatCase{"NotANumber", std::nan(""), "0"},
                      FormatCase{"Infinite", std::numeric_limits<double>::infinity(), "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    double x;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

// Captions read as an optional "-" and digits; a text without a number reads as 0.
TEST_P(Parse, ReadsOptionalMinusAndDigits) {
    EXPECT_EQ(ParseCaptionNumber(GetParam().text), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Parse,
    ::testing::Values(ParseCase{"Zero", "0", 0}, ParseCase{"Balance", "80", 80},
                      ParseCase{"MinusOne", "-1", -1}, ParseCase{"Limit", "100", 100},
                      ParseCase{"Empty", "", 0}, ParseCase{"LoneMinus", "-", 0},
                      ParseCase{"Word", "Attaque", 0}, ParseCase{"Sign", "+", 0},
                      ParseCase{"StopsAtTheFirstNonDigit", "2D6", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Over every value the rules can produce, writing then reading gives the number back, and the
// text is the one std::to_string gives (no leading zero, no "+", no blank).
TEST(Numbers, RoundTripIsCanonicalForEveryThreeDigitValue) {
    for (int i = -999; i <= 999; ++i) {
        const std::string text = FormatCaptionNumber(i);
        ASSERT_EQ(text, std::to_string(i));
        ASSERT_EQ(ParseCaptionNumber(text), i) << text;
    }
}

// A value label at "0" that is written 0 * -1 = -0 keeps "0" and runs nothing.
TEST(Numbers, NegativeZeroWrittenIntoZeroRunsNothing) {
    model_test::RecordingPlatform platform;
    model_test::RecordingObserver observer;
    model::FormModel m(model_test::kForm, platform);
    m.SetObserver(&observer);
    m.Bind(model_test::Id("Minimum"), model::Event::Change, [](model::FormModel&, std::size_t) {});
    m.SetCaptionValue(model_test::Id("Minimum"), m.CaptionValue(model_test::Id("Minimum")) * -1);
    EXPECT_EQ(m.Caption(model_test::Id("Minimum")), "0");
    EXPECT_TRUE(observer.starts.empty());
}

}  // namespace
