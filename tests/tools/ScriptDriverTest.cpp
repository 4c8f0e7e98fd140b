// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "forms/ExpectedForms.h"
#include "hero/HeroSummary.h"
#include "hero/SheetText.h"
#include "hero/Utf8.h"
#include "session/Sheet.h"

namespace {

using namespace std::string_literals;
using Json = nlohmann::ordered_json;
using namespace tool_test;

// Whether `text` is well-formed UTF-8 without a control character: a refusal may be French,
// but a byte of the input that it quotes must come out escaped. Overlong forms, surrogates and
// code points past U+10FFFF are broken UTF-8; C0, DEL and C1 are control characters.
bool PrintableUtf8(std::string_view text) {
    char32_t point = 0;
    // The loop has no step of its own: NextCharacter moves `at` past the character it decodes into
    // `point`, and its false answer ends the check at the first broken sequence.
    for (std::size_t at = 0; at < text.size();) {
        if (!hero::NextCharacter(text, at, point)) return false;
        // The second range ends just below U+00A0, so the no-break space that French puts before a
        // colon passes, while U+0085, written C2 85, is refused.
        if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return false;
    }
    return true;
}

// One text and the verdict expected of PrintableUtf8. The name also becomes the test's name, so it
// must be unique and made of letters and digits.
struct Utf8Case {
    std::string name;
    std::string text;
    bool printable;
};
// GoogleTest finds this overload by the argument's type and shows the name in its messages,
// instead of dumping the raw bytes of the struct.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class StandardErrorText : public ::testing::TestWithParam<Utf8Case> {};

// The check on the driver's refusals takes French text and refuses control characters and
// every kind of broken UTF-8.
TEST_P(StandardErrorText, IsPrintableUtf8) {
    EXPECT_EQ(PrintableUtf8(GetParam().text), GetParam().printable);
}

// Several rows sit on either side of a limit: F4 8F BF BF is U+10FFFF and F4 90 80 80 would be
// U+110000; C0 AF would be a slash spelt in two bytes; ED A0 80 would be the surrogate U+D800. The
// split literals are needed because a hex escape swallows every hex digit after it, so "\x85b"
// would be one escape. The `s` suffix on the Nul row keeps the text from ending at its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Driver, StandardErrorText,
    ::testing::Values(Utf8Case{"Ascii", "line 1: unknown command 'bogus'", true},
                      Utf8Case{"French", "code mal recopié : « U » ne peut pas figurer", true},
                      Utf8Case{"NoBreakSpaceAndEuroAndEmoji", "a\u00A0b \u20AC \U0001F3B2", true},
                      Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"Tab", "a\tb", false}, Utf8Case{"Escape", "\x1B[2J", false},
                      Utf8Case{"Nul", "a\0b"s, false}, Utf8Case{"Delete", "a\x7F", false},
                      Utf8Case{"C1Control",
                               "a\xC2\x85"
                               "b",
                               false},
                      Utf8Case{"LoneContinuation",
                               "a\x80"
                               "b",
                               false},
                      Utf8Case{"CutSequence", "recopi\xC3", false},
                      Utf8Case{"LeadWithoutContinuation",
                               "\xC3"
                               "A",
                               false},
                      Utf8Case{"Overlong", "\xC0\xAF", false},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
                      Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", false},
                      Utf8Case{"Latin1", "recopi\xE9", false}),
    [](const auto& info) { return info.param.name; });

// The driver neither crashed nor hung, and every refusal is one well-formed line; returns the
// line numbers that were refused, in order.
std::vector<int> CheckRun(const ToolRun& run) {
    // The checks here are EXPECT and not ASSERT, because a fatal assertion needs a function that
    // returns void. A caller therefore gets its list even after a failure.
    EXPECT_FALSE(run.timedOut) << "the driver hung";
    EXPECT_EQ(run.signal, 0) << "the driver was killed by a signal";
    std::vector<int> refused;
    const std::string prefix = "veldranox-script: line ";
    for (const std::string& line : run.ErrLines()) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix that does not scan the rest of the line.
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        std::size_t at = prefix.size();
        int number = 0;
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
            number = number * 10 + (line[at++] - '0');
        }
        EXPECT_EQ(line.substr(at, 2), ": ") << line;
        EXPECT_GT(line.size(), at + 2) << "no reason given: " << line;
        EXPECT_TRUE(PrintableUtf8(line)) << "unprintable or broken UTF-8 in: " << line;
        // One entry is added for each line of standard error, well formed or not, so that entry i
        // here belongs to line i of ErrLines. The Script test relies on this pairing.
        refused.push_back(number);
    }
    return refused;
}

// An expected refusal, by its script line, counted from 1, and a piece of its reason. The piece is
// sought anywhere in the line, so the wording around it may change without breaking the test.
struct Refusal {
    int line;
    std::string mentions;  // a word the reason must name
};

// One script and all that it must produce. `refused` and `exit` come last and have defaults, so a
// row for a script without refusals can stop after `out`.
struct ScriptCase {
    std::string name;
    std::string input;
    std::vector<std::string> out;
    std::vector<Refusal> refused;
    int exit = 0;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Script : public ::testing::TestWithParam<ScriptCase> {};

// A script gives exactly these output lines, these refusals, and this exit status.
TEST_P(Script, GivesItsOutputRefusalsAndStatus) {
    const ScriptCase& c = GetParam();
    // The output is compared as a whole and in order, so an extra event fails the row just as a
    // missing one does.
    const ToolRun run = RunDriver(c.input);
    EXPECT_EQ(run.OutLines(), c.out);
    const std::vector<int> refused = CheckRun(run);
    const std::vector<std::string> err = run.ErrLines();
    // The counts must agree before the loop, which uses one index for the refusals found, those
    // expected and the lines of standard error.
    ASSERT_EQ(refused.size(), c.refused.size()) << run.err;
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i], c.refused[i].line) << err[i];
        EXPECT_NE(err[i].find(c.refused[i].mentions), std::string::npos)
            << err[i] << " should name " << c.refused[i].mentions;
    }
    EXPECT_EQ(run.exitCode, c.exit);
}

// In each row the dialog's show event comes first, even for empty input, and a refused line makes
// the exit status 1 although reading goes on. `quit` ends without the end event, unlike Quitter or
// closing the sheet. Some rows rest on exact bytes: in "Caption\r\r\n" one carriage return goes
// with the newline and the other stays in the word, so the property is unknown. The
// 70000-character lines exceed the 65536 that the refusal names, while far longer comments pass. A
// `#` after a command starts no comment.
const std::vector<ScriptCase> kScripts = {
    {"EmptyInputShowsTheDialog", "", {kShow1}},
    {"QuitStopsReading", "quit\nbogus\nclick Command2\n", {kShow1}},
    {"QuitterOnTheDialogEndsAndStopsReading", "click Command2\nbogus\n", {kShow1, kEnd}},
    {"OkOpensTheSheetAndItsQuitterEnds",
     "click Command1\nclick Command15\nbogus\n",
     {kShow1, kShow2, kUnload1, kEnd}},
    {"ClosingTheSheetEnds", "click Command1\nclose\nstate\n", {kShow1, kShow2, kUnload1, kEnd}},
    {"TheDialogCannotBeClosed", "close\nclick Command2\n", {kShow1, kEnd}, {{1, "Form1"}}, 1},
    {"DisabledOptionIsIgnoredSilently",
     "click Option1\nget Option1 Value\nget Option3 Value\n",
     {kShow1, Got("Option1", "Value", "false"), Got("Option3", "Value", "true")}},
    {"ClicksTheDeliveryRuleRefusesPrintNothing",
     "click Command1\nclick Command3\nclick Check1\nclick Check2\nclick Command17\n"
     "click Command14\nget Check1 Value\nget Label12 Caption\n",
     {kShow1, kShow2, kUnload1, Got("Check1", "Value", "0"), Got("Label12", "Caption", "\"80\"")}},
    {"UnknownCommandsAndWrongWordCounts",
     "bogus\nState\nstate now\nclick\nclick Command1 Command2\nget Label12\nget a b c\n"
     "trace\ntrace maybe\nquit now\nclose now\n",
     {kShow1},
     {{1, "bogus"},
      {2, "State"},
      {3, "state"},
      {4, "click"},
      {5, "click"},
      {6, "get"},
      {7, "get"},
      {8, "trace"},
      {9, "trace"},
      {10, "quit"},
      {11, "close"}},
     1},
    {"UnknownNamesAndProperties",
     "click Nope\nget Nope Caption\nget Command1 Nope\nget Command1 Value\nget Option1 caption\n"
     "click Command15\n",
     {kShow1},
     {{1, "Nope"}, {2, "Nope"}, {3, "Nope"}, {4, "Value"}, {5, "caption"}, {6, "Command15"}},
     1},
    {"LabelsAndFramesTakeNoClicks",
     "click Frame1\nclick Command1\nclick Label12\nclick Frame5\nclick Form2\nclick LabelM\n",
     {kShow1, kShow2, kUnload1},
     {{1, "Frame1"}, {3, "Label12"}, {4, "Frame5"}, {5, "Form2"}, {6, "LabelM"}},
     1},
    {"NamesBelongToTheWindowInFront",
     "get Form2 Caption\nget Form1 Caption\nclick Command1\nget Form1 Caption\n"
     "get Form2 Caption\n",
     {kShow1, Got("Form1", "Caption", "\"VELDRANOX\""), kShow2, kUnload1,
      Got("Form2", "Caption", "\"Form2\"")},
     {{1, "Form2"}, {4, "Form1"}},
     1},
    {"GetReadsEveryKeyOfTheState",
     "get Form1 Left\nget Form1 Height\nclick Command1\nget Form2 Left\nget Form2 Top\n"
     "get Form2 Width\nget Form2 Height\nget Option2 kind\nget Option2 container\n"
     "get Frame1 container\nget Label12 ForeColor\nget Label1 ForeColor\nget LabelM ForeColor\n"
     "get Check1 Value\nget Check2 Visible\nget Command2 Enabled\nget Option8 Caption\n"
     "get Frame2 Visible\nget Frame5 Enabled\n",
     {kShow1,
      Got("Form1", "Left", "6000"),
      Got("Form1", "Height", "1950"),
      kShow2,
      kUnload1,
      Got("Form2", "Left", "2500"),
      Got("Form2", "Top", "120"),
      Got("Form2", "Width", "10050"),
      Got("Form2", "Height", "10740"),
      Got("Option2", "kind", "\"OptionButton\""),
      Got("Option2", "container", "\"Frame1\""),
      Got("Frame1", "container", "null"),
      Got("Label12", "ForeColor", "\"#00FF00\""),
      Got("Label1", "ForeColor", "null"),
      Got("LabelM", "ForeColor", "\"#0000FF\""),
      Got("Check1", "Value", "0"),
      Got("Check2", "Visible", "false"),
      Got("Command2", "Enabled", "false"),
      Got("Option8", "Caption", "\"Fée\""),
      Got("Frame2", "Visible", "false"),
      Got("Frame5", "Enabled", "false")}},
    {"CrlfTabsBlanksAndComments",
     "# a comment\r\n\r\n \t \r\n\t# an indented one\n#\nget\tForm1  \t Caption \r\n"
     "   click   Command2\r\n",
     {kShow1, Got("Form1", "Caption", "\"VELDRANOX\""), kEnd}},
    {"ByteOrderMarkAtTheStartIsSkipped",
     "\xEF\xBB\xBFget Form1 Caption\nclick Command2\n",
     {kShow1, Got("Form1", "Caption", "\"VELDRANOX\""), kEnd}},
    {"ByteOrderMarkAloneIsAnEmptyInput", "\xEF\xBB\xBF", {kShow1}},
    {"PartOfAByteOrderMarkIsRefused",
     "\xEF\xBBget Form1 Caption\n\xEF\nclick Command2\n",
     {kShow1, kEnd},
     {{1, "\\xEF\\xBBget"}, {2, "\\xEF"}},
     1},
    {"ByteOrderMarkAfterTheStartIsRefused",
     "\n\xEF\xBB\xBFget Form1 Caption\n",
     {kShow1},
     {{2, "\\xEF\\xBB\\xBFget"}},
     1},
    {"CommentsOfAnyLengthAreIgnored",
     "#" + std::string(5000, 'c') + "\n  \t# " + std::string(1 << 20, '#') + "\r\n" + "#\xff" +
         std::string(10000, '\0') + "\nclick Command2\n",
     {kShow1, kEnd}},
    {"LongLinesThatAreNoCommentsAreStillRefused",
     "get" + std::string(70000, 'x') + "\nclick Command2 #" + std::string(70000, 'c') + "\n",
     {kShow1},
     {{1, "65536"}, {2, "65536"}},
     1},
    {"BlankPaddingOfAnyLengthSeparatesWords",
     std::string(6000, ' ') + "get" + std::string(6000, '\t') + "Form1" + std::string(6000, ' ') +
         "Caption" + std::string(6000, ' ') + "\r\n",
     {kShow1, Got("Form1", "Caption", "\"VELDRANOX\"")}},
    {"OnlyOneCarriageReturnIsDropped", "get Form1 Caption\r\r\n", {kShow1}, {{1, "Caption"}}, 1},
    {"LineNumbersCountBlankAndCommentLines",
     "\n# c\n\r\nbogus\n\nget Nope Left\n",
     {kShow1},
     {{4, "bogus"}, {6, "Nope"}},
     1},
    {"NulBytes",
     "\0\nget\0Form1 Caption\nget Form1\0 Caption\n\0\0\0\nclick Command2\n"s,
     {kShow1, kEnd},
     {{1, "\\x00"}, {2, "\\x00"}, {3, "\\x00"}, {4, "\\x00"}},
     1},
    {"BinaryBytes",
     "\xff\xfe\x80\x01 \x7f\n\x1b[2J\nclick \xc3\xa9\nclick Command2\n",
     {kShow1, kEnd},
     {{1, "\\xFF"}, {2, "\\x1B"}, {3, "\\xC3"}},
     1},
    {"LastLineWithoutNewline", "click Command2", {kShow1, kEnd}},
    {"TraceShowsEachHandlerAsItStarts",
     "trace on\nclick Command1\ntrace off\nclick Command15\n",
     {kShow1, R"({"event":"run","control":"Command1","handler":"Click"})",
      R"({"event":"run","control":"Form2","handler":"Load"})", kShow2, kUnload1, kEnd}},
    {"RefusedHeroesAreToldInFrench",
     "load-code 1000-0000-0B9\nopen /nonexistent/aelys.veldranox\nclick Command1\n"
     "load-code 1000-0000-OB8-U\n",
     {kShow1, kShow2, kUnload1},
     {{1, "code mal recopié"}, {2, "n'existe pas"}, {4, "« U »"}},
     1},
    {"SummaryNeedsTheSheetAndNoWords",
     "summary\nclick Command1\nsummary now\n",
     {kShow1, kShow2, kUnload1},
     {{1, "sheet"}, {3, "summary"}},
     1},
    {"TheTrollIsRefusedWithAMessageAndReadingGoesOn",
     "click Command1\nclick Option4\nclick Command1\nget Frame2 Visible\n",
     {kShow1, kShow2, kUnload1,
      R"({"event":"message","title":"Troll","text":"Le Troll n'est pas un héro que vous pouvez )"
      R"(choisir pour votre première mission, si vous avez déjà jouer avec un Troll vous devez )"
      R"(charger un code pour reprendre votre partie en cours."})",
      Got("Frame2", "Visible", "false")}},
};

// The generator turns each row's name into the test's name, so that a failing script can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Driver, Script, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return info.param.name; });

// `summary` prints, as one JSON text, the sheet's text of the hero that the clicks built, a
// Barbare confirmed with one step of Force; unnamed, since nothing has named it.
TEST(DriverSummary, PrintsTheSheetTextOfTheHero) {
    // Command1 is clicked twice with two meanings: on the dialog it opens the sheet, and on the
    // sheet it confirms the race chosen by Option3. Command5 then buys the step.
    const ToolRun run =
        RunDriver("click Command1\nclick Option3\nclick Command1\nclick Command5\nsummary\n");
    // The same hero is built directly on the model, without the driver, to get the expected text.
    // Its calls must stay in step with the clicks of the script above.
    session::Sheet sheet;
    sheet.ConfirmRace("Option3");
    sheet.Click("Command5");
    const std::string text = hero::SheetText(hero::Summarise(sheet.Model()), "");
    // The expected text comes from the program's own functions, so its opening is pinned to a
    // literal first; otherwise an empty or wrong text on both sides would still compare equal.
    ASSERT_EQ(text.rfind("Héros sans nom\nRace : Barbare\n", 0), 0u) << text;
    EXPECT_TRUE(CheckRun(run).empty()) << run.err;
    // The summary has several lines, but dump writes each newline inside the string as \n. The
    // event therefore stays on one output line and counts as a single entry of OutLines.
    EXPECT_EQ(run.OutLines(),
              (std::vector<std::string>{kShow1, kShow2, kUnload1, Json{{"summary", text}}.dump()}));
    EXPECT_EQ(run.exitCode, 0);
}

// --- The state object ---------------------------------------------------------------------------

std::vector<std::string> Keys(const Json& object) {
    // The keys come in the order of the text, because Json is the ordered variant; the default
    // nlohmann::json would sort them and hide a wrong order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The colour as the protocol writes it: red 0, green 255 and blue 0 give "#00FF00", and a control
// without a colour of its own gives null.
Json Colour(const std::optional<model::Colour>& colour) {
    if (!colour) return nullptr;
    // Eight bytes hold the hash, six hex digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour->red, colour->green, colour->blue);
    return text;
}

// One window's state object, key by key and in the protocol's key order, against the rows.
void ExpectState(const std::string& line, const expected_forms::Window& window,
                 const std::vector<expected_forms::Control>& rows) {
    // Text that is not JSON makes parse throw, which GoogleTest reports as a failure of the
    // calling test.
    const Json state = Json::parse(line);
    EXPECT_EQ(Keys(state), (std::vector<std::string>{"window", "form", "controls"}));
    EXPECT_EQ(state["window"], window.name);
    EXPECT_EQ(state["form"], (Json{{"Caption", window.caption},
                                   {"Left", window.rect.left},
                                   {"Top", window.rect.top},
                                   {"Width", window.rect.width},
                                   {"Height", window.rect.height}}));
    const Json& controls = state["controls"];
    // The equal count, together with the search for each row below, also catches a control that
    // the driver reports but the rows do not have.
    EXPECT_EQ(controls.size(), rows.size());
    for (const expected_forms::Control& row : rows) {
        const std::string name(row.name);
        // Adds the control's name to any failure in this round of the loop, as the comparisons
        // themselves would not tell which row is meant.
        SCOPED_TRACE(name);
        // Must be fatal: the object is const, and reading a missing key from a const Json is
        // undefined. It leaves only this function, so the calling test still goes on to its next
        // checks.
        ASSERT_TRUE(controls.contains(name));
        Json want = {{"kind", std::string(model::KindName(row.kind))},
                     {"container", row.container.empty() ? Json(nullptr) : Json(row.container)},
                     {"Caption", row.caption},
                     {"Enabled", row.enabled},
                     {"Visible", row.visible}};
        // The key that depends on the kind is added last, and its place is part of the check. An
        // option button's value is a boolean and a check box's is a number, so a row value of 1 is
        // expected as true for the former and as 1 for the latter.
        if (row.kind == model::ControlKind::OptionButton) want["Value"] = row.value != 0;
        if (row.kind == model::ControlKind::CheckBox) want["Value"] = row.value;
        if (row.kind == model::ControlKind::Label) want["ForeColor"] = Colour(row.foreColor);
        // ordered_json compares objects key by key in order, so this checks the order too.
        EXPECT_EQ(controls[name], want) << controls[name].dump();
    }
}

// `state`, "OK", `state`: the dialog's state, the sheet shown and the dialog unloaded, then the
// sheet's whole initial state, each as the window descriptions give it.
TEST(DriverState, DialogThenSheetAsDescribed) {
    const ToolRun run = RunDriver("state\nclick Command1\nstate\n");
    EXPECT_TRUE(CheckRun(run).empty()) << run.err;
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = run.OutLines();
    // Two states, two show events and one unload make five lines. The check is fatal because the
    // indexes below go up to 4.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], kShow1);
    ExpectState(lines[1], expected_forms::Form1Window(), expected_forms::Form1Controls());
    EXPECT_EQ(lines[2], kShow2);
    EXPECT_EQ(lines[3], kUnload1);
    ExpectState(lines[4], expected_forms::Form2Window(), expected_forms::Form2Controls());
}

// --- Arguments ----------------------------------------------------------------------------------

// --help prints the usage on standard output, exits 0 and starts nothing.
TEST(DriverArguments, HelpPrintsUsageAndExitsZero) {
    // The script holds a click that would end the program, so an event on standard output would
    // show that the input had been read.
    const ToolRun run = RunDriver("click Command2\n", {.args = {"--help"}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: veldranox-script", 0), 0u) << run.out;
    for (const std::string& line : run.OutLines()) EXPECT_NE(line, kShow1) << "the program started";
    EXPECT_TRUE(run.err.empty());
}

// The parameter is the whole argument list after the program's path. The suite has no name
// generator, so its tests are numbered in the order of the values.
class BadArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

// Any other argument is refused on standard error with status 2, and nothing starts.
TEST_P(BadArguments, AreRefusedWithStatusTwo) {
    // CheckRun does not fit here: it wants a script line number in each message, and a refused
    // argument has none. Only the program's name is required at the start.
    const ToolRun run = RunDriver("click Command2\n", {.args = GetParam()});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("veldranox-script: ", 0), 0u) << run.err;
}

// The seed rows try a missing, an empty, a signed and a partly numeric value. 18446744073709551616
// is 2^64, one more than an unsigned 64-bit integer can hold. In the last row a valid pair is
// followed by an option without its value, so accepting the first seed must not end the check.
INSTANTIATE_TEST_SUITE_P(
    Driver, BadArguments,
    ::testing::Values(std::vector<std::string>{"--bogus"}, std::vector<std::string>{"-h"},
                      std::vector<std::string>{"--help", "extra"}, std::vector<std::string>{""},
                      std::vector<std::string>{"script.txt"}, std::vector<std::string>{"--seed"},
                      std::vector<std::string>{"--seed", ""},
                      std::vector<std::string>{"--seed", "-1"},
                      std::vector<std::string>{"--seed", "+1"},
                      std::vector<std::string>{"--seed", "7x"},
                      std::vector<std::string>{"--seed", "18446744073709551616"},
                      std::vector<std::string>{"--seed", "1", "--seed"}));

// --- Robustness ---------------------------------------------------------------------------------

// A line of 10 MB is refused as one line, in bounded time, and the next line is still read.
TEST(DriverRobustness, TenMegabyteLineIsOneRefusal) {
    // 10 << 20 is 10,485,760 bytes, sent through the pipe in many pieces. The click after it
    // proves that the rest of the long line was skipped up to its newline, and not taken for
    // further commands.
    const std::string input = std::string(10 << 20, 'A') + "\nclick Command2\n";
    const ToolRun run = RunDriver(input);
    EXPECT_EQ(CheckRun(run), (std::vector<int>{1}));
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{kShow1, kEnd}));
    EXPECT_EQ(run.exitCode, 1);
}

// 10 MB of NUL bytes without a newline at all: one refused line, then the end of input.
TEST(DriverRobustness, TenMegabytesOfNulWithoutNewline) {
    // The explicit length is what builds this string; it would be empty if made from a literal
    // that starts with a zero byte. The missing end event shows that the run stopped because the
    // input ended.
    const ToolRun run = RunDriver(std::string(10 << 20, '\0'));
    EXPECT_EQ(CheckRun(run), (std::vector<int>{1}));
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{kShow1}));
    EXPECT_EQ(run.exitCode, 1);
}

// Very many lines: every one is answered, and line numbers keep counting.
TEST(DriverRobustness, ManyLines) {
    // The comments give no output, yet they must be counted: the bad line comes after 5000 +
    // 200000 lines and has to be refused as number 205001.
    constexpr int kGets = 5000;
    constexpr int kComments = 200000;
    std::string input;
    for (int i = 0; i < kGets; ++i) input += "get Form1 Caption\n";
    for (int i = 0; i < kComments; ++i) input += "# comment\n";
    input += "bogus\n";
    const ToolRun run = RunDriver(input);
    EXPECT_EQ(CheckRun(run), (std::vector<int>{kGets + kComments + 1}));
    const auto lines = run.OutLines();
    // One show event and one answer for each `get`, 5001 lines in all. Comparing the last one
    // shows that the answers did not stop or change on the way.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kGets) + 1);
    EXPECT_EQ(lines.back(), Got("Form1", "Caption", "\"VELDRANOX\""));
    EXPECT_EQ(run.exitCode, 1);
}

// After the end event, or `quit`, the driver exits on its own, although input stays open and
// more is waiting; what follows is not read.
TEST(DriverRobustness, EndAndQuitStopReadingWithInputStillOpen) {
    // If the driver read on, the long line and the bad command would each give a refusal, and
    // CheckRun would not come back empty. A megabyte is also more than a pipe normally holds, so
    // part of it may still be unwritten when the driver exits.
    const std::string more = std::string(1 << 20, 'x') + "\nbogus\n";
    for (const auto& [script, out] :
         {std::pair<std::string, std::vector<std::string>>{"click Command2\n", {kShow1, kEnd}},
          {"click Command1\nclose\n", {kShow1, kShow2, kUnload1, kEnd}},
          {"click Command1\nclick Command15\n", {kShow1, kShow2, kUnload1, kEnd}},
          {"quit\n", {kShow1}}}) {
        SCOPED_TRACE(script);
        // With the input kept open the driver cannot end by reaching its end. One that waited for
        // it would be killed at the timeout, and CheckRun would report that.
        const ToolRun run = RunDriver(script + more, {.keepInputOpen = true});
        EXPECT_TRUE(CheckRun(run).empty()) << run.err;
        EXPECT_EQ(run.OutLines(), out);
        EXPECT_EQ(run.exitCode, 0);
    }
}

// Random lines made of the driver's own words, names of both windows and stray bytes: the
// driver never crashes or hangs, every output line is JSON, every refusal one numbered line.
TEST(DriverRobustness, RandomScriptsNeverCrashOrHang) {
    // `quit`, `close`, Command2 and Command15, which end a run in the table above, are left out,
    // so that they do not cut the random scripts short. The zero byte needs its `s` suffix, or the
    // entry would be an empty string.
    const std::vector<std::string> words = {
        "click",    "get",      "state",     "trace",     "on",        "off",
        "Command1", "Command3", "Command13", "Command17", "Command23", "Command27",
        "Option1",  "Option4",  "Option8",   "Check1",    "Check6",    "Label12",
        "LabelM",   "Frame2",   "Form1",     "Form2",     "Caption",   "Value",
        "Visible",  "Enabled",  "ForeColor", "Left",      "kind",      "#",
        "\t",       "\r",       "\xff",      "\0"s,       "\x80\x80",  "é"};
    for (unsigned seed = 1; seed <= 3; ++seed) {
        // The standard fixes the sequence that mt19937 gives for a seed, and plain remainders are
        // used instead of the library's distributions, whose results may differ between
        // implementations. A failing seed therefore repeats its script exactly.
        std::mt19937 random(seed);
        std::string input = "click Command1\n";
        int lines = 1;
        for (; lines < 2000; ++lines) {
            // From 0 to 3 words, so blank lines, lone commands and complete `get` lines all occur.
            const int count = static_cast<int>(random() % 4);
            for (int w = 0; w < count; ++w) {
                input += words[random() % words.size()];
                // One word in five on average gets no blank after it and runs into the next, as in
                // "getForm1", which makes names that are nearly right.
                input += random() % 5 ? " " : "";
            }
            input += '\n';
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ToolRun run = RunDriver(input);
        const std::vector<int> refused = CheckRun(run);
        // Strictly rising numbers mean that no line was refused twice and that the refusals kept
        // the order of the script.
        for (std::size_t i = 1; i < refused.size(); ++i) EXPECT_LT(refused[i - 1], refused[i]);
        // back() is undefined on an empty vector, and a script without any refused line is allowed
        // here.
        if (!refused.empty()) {
            EXPECT_LE(refused.back(), lines);
        }
        for (const std::string& line : run.OutLines()) {
            // accept only tells whether the text parses and does not throw, so each bad line is
            // reported on its own; the message is cut to 200 characters to stay readable.
            EXPECT_TRUE(Json::accept(line)) << line.substr(0, 200);
        }
        // What a random script should print is not known in advance, but its status must still
        // agree with whether any line was refused.
        EXPECT_EQ(run.exitCode, refused.empty() ? 0 : 1);
    }
}

}  // namespace
