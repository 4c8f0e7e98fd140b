// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "hero/HeroFile.h"
#include "session/HeroSheet.h"
#include "support/TempFolder.h"
#ifdef VELDRANOX_PROGRAM_PATH
#include "PdfReader.h"
#endif

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// A hero that an earlier version wrote: a hero file, or a code as a player typed it
// (NAME.typed.txt). Beside it, what it must give: NAME.summary.txt, the driver's `summary`;
// NAME.code.txt, its code; NAME.page.txt, its printed page's text.
struct Frozen {
    std::string label;  // "0_1_0_heroes_elfe_guide"
    std::string input;
    bool isCode = false;
    std::string base;  // the input's path without its suffix, which the expectations extend
};
void PrintTo(const Frozen& f, std::ostream* out) { *out << f.input; }

constexpr std::string_view kCodeSuffix = ".typed.txt";

std::string Label(const fs::path& relative) {
    std::string label;
    for (const char ch : relative.string()) {
        label += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return label;
}

// Every version's folder, every hero in it.
std::vector<Frozen> FrozenHeroes() {
    const fs::path root = VELDRANOX_COMPAT_FOLDER;
    std::vector<Frozen> heroes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        const bool file = path.ends_with(hero::kFileSuffix);
        const bool code = path.ends_with(kCodeSuffix);
        if (!entry.is_regular_file() || (!file && !code)) continue;
        const std::string base =
            path.substr(0, path.size() - (file ? hero::kFileSuffix.size() : kCodeSuffix.size()));
        heroes.push_back({Label(fs::relative(base, root)), path, code, base});
    }
    std::sort(heroes.begin(), heroes.end(),
              [](const Frozen& a, const Frozen& b) { return a.label < b.label; });
    return heroes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first expected line that is not found after the one before it, or nothing when every one
// is. `found` tells where a line stands in the output from a place on.
template <class Find>
std::optional<std::string> FirstMissing(const std::string& expected, Find found) {
    std::size_t from = 0;
    for (const std::string& line : Lines(expected)) {
        if (line.empty()) continue;
        const std::optional<std::size_t> at = found(line, from);
        if (!at) return line;
        from = *at;
    }
    return std::nullopt;
}

// The sheet's text: each expected line, whole, among the output's lines, in order.
std::optional<std::string> MissingLine(const std::string& expected, const std::string& output) {
    const std::vector<std::string> lines = Lines(output);
    return FirstMissing(
        expected, [&](const std::string& line, std::size_t from) -> std::optional<std::size_t> {
            const auto at =
                std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
            if (at == lines.end()) return std::nullopt;
            return static_cast<std::size_t>(at - lines.begin()) + 1;
        });
}

std::string Expected(const Frozen& f, const std::string& what) {
    const std::string path = f.base + "." + what + ".txt";
    if (!fs::is_regular_file(path)) ADD_FAILURE() << "no expectation " << path;
    return ReadFile(path);
}

struct DriverSays {
    std::string summary;
    std::string code;
    std::string chat;  // the text export
    std::string error;
};

// A hero file whole, or a code's one line without its end.
std::string InputOf(const Frozen& f) {
    std::string text = ReadFile(f.input);
    if (f.isCode && text.ends_with('\n')) text.pop_back();
    return text;
}

// What the headless driver gives for the hero: its `summary` and its `code`.
DriverSays AskTheDriver(const Frozen& f, const TempFolder& scratch) {
    std::string script;
    if (f.isCode) {
        script = "click Command1\nload-code " + InputOf(f) + "\n";
    } else {
        // The driver's paths are one word: the folder of a clone may hold a blank.
        const std::string copy = scratch.File("hero.veldranox");
        WriteFile(copy, ReadFile(f.input));
        script = "open " + copy + "\n";
    }
    const std::string chat = scratch.File("chat.txt");
    const tool_test::ToolRun run = tool_test::RunTool(
        VELDRANOX_SCRIPT_PATH, script + "summary\ncode\nexport texte " + chat + "\n");
    DriverSays said{.summary = {}, .code = {}, .chat = ReadFile(chat), .error = run.err};
    for (const std::string& line : run.OutLines()) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.contains("summary")) said.summary = j["summary"].get<std::string>();
        if (j.contains("code")) said.code = j["code"].get<std::string>() + "\n";
    }
    return said;
}

// The no-break spaces of French typography as ordinary ones: the frozen texts were written
// before the program put them in everywhere, and what is compared is the hero, not the kind of
// space.
std::string PlainSpaces(std::string text) {
    for (std::string_view space : {std::string_view("\u00A0"), std::string_view("\u202F")}) {
        for (std::size_t at = text.find(space); at != std::string::npos;
             at = text.find(space, at)) {
            text.replace(at, space.size(), " ");
        }
    }
    return text;
}

class FrozenHero : public testing::TestWithParam<Frozen> {};

// A hero that an earlier version wrote opens with this one to the sheet's text, the code and
// the page it gave then, and once saved again opens to the same hero.
TEST_P(FrozenHero, GivesWhatItGaveAndSurvivesASave) {
    const Frozen& f = GetParam();
    const std::string input = InputOf(f);
    session::HeroSheet hero;
    ASSERT_EQ(f.isCode ? hero.session.LoadCode(input) : hero.session.Open(input), "");

    TempFolder scratch;
    const DriverSays said = AskTheDriver(f, scratch);
    EXPECT_EQ(said.error, "");
    if (const auto missing =
            MissingLine(PlainSpaces(Expected(f, "summary")), PlainSpaces(said.summary))) {
        ADD_FAILURE() << "the sheet's text lacks, at its place: " << *missing << "\n"
                      << said.summary;
    }
    EXPECT_EQ(said.code, Expected(f, "code"));
    // The text for a chat, for the heroes that have one beside them, whole.
    if (fs::is_regular_file(f.base + ".chat.txt")) {
        EXPECT_EQ(said.chat, Expected(f, "chat"));
    }

#ifdef VELDRANOX_PROGRAM_PATH
    const std::string file = scratch.File("page.veldranox");
    WriteFile(file, f.isCode ? hero.session.FileText("") : input);
    const tool_test::ToolRun printed = tool_test::RunTool(
        VELDRANOX_PROGRAM_PATH, "", {.args = {"--pdf", file, scratch.File("page.pdf")}});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const print_test::PdfReading pdf = print_test::ReadPdf(scratch.File("page.pdf"));
    ASSERT_EQ(pdf.error, "");
    // A paragraph wraps where the face sets it: the page is read as one line of words, and each
    // expected line is found there as whole words. The page sets its areas side by side, in
    // an order its layout decides: the lines of a group (lines without a blank one between
    // them) are found in their order, the groups in any.
    const std::string page = " " + print_test::Flatten(pdf.text) + " ";
    std::optional<std::string> missing;
    std::istringstream groups(Expected(f, "page"));
    for (std::string group, line; !missing && std::getline(groups, line);) {
        if (!line.empty()) group += line + "\n";
        if (!line.empty() && !groups.eof()) continue;
        missing = FirstMissing(
            group,
            [&](const std::string& expected, std::size_t from) -> std::optional<std::size_t> {
                const std::string words = " " + print_test::Flatten(expected) + " ";
                const std::size_t at = page.find(words, from);
                if (at == std::string::npos) return std::nullopt;
                return at + words.size() - 1;
            });
        group.clear();
    }
    if (missing) ADD_FAILURE() << "the page lacks, at its place: " << *missing << "\n" << pdf.text;
#endif

    const std::string saved = hero.session.FileText(hero.session.Name());
    EXPECT_EQ(nlohmann::json::parse(saved)["version"], hero::kFormatVersion);
    session::HeroSheet again;
    ASSERT_EQ(again.session.Open(saved), "");
    EXPECT_EQ(again.Records(), hero.Records());
    EXPECT_EQ(again.DoneNames(), hero.DoneNames());
    EXPECT_EQ(again.session.Name(), hero.session.Name());
    EXPECT_EQ(again.session.Notes(), hero.session.Notes());
    EXPECT_EQ(again.session.FileText(again.session.Name()), saved);
}

INSTANTIATE_TEST_SUITE_P(Compat, FrozenHero, testing::ValuesIn(FrozenHeroes()),
                         [](const auto& info) { return info.param.label; });

// The folder holds what it should: were it moved or emptied, the walk would pass on nothing.
TEST(FrozenHeroes, EveryKindIsThere) {
    const auto heroes = FrozenHeroes();
    const auto count = [&](std::string_view part) {
        return std::count_if(heroes.begin(), heroes.end(), [&](const Frozen& f) {
            return f.label.find(part) != std::string::npos;
        });
    };
    EXPECT_GE(count("0_1_0_format1_"), 5);
    EXPECT_GE(count("0_1_0_heroes_"), 15);
    EXPECT_GE(count("0_1_0_codes_"), 5);
    const auto chats = std::count_if(heroes.begin(), heroes.end(), [](const Frozen& f) {
        return fs::is_regular_file(f.base + ".chat.txt");
    });
    EXPECT_GE(chats, 5);
}

// Every seed of the hero files' fuzzer opens with this version, or is one of the files kept
// there for the reason this test names: a seed that stops opening is a hero that stopped opening,
// and one that opens for the wrong reason no longer tests what it was kept for.
TEST(FuzzSeeds, OpenOrAreRefusedForTheirReason) {
    const std::vector<std::pair<std::string, std::string>> refused{
        {"nested-deep.veldranox", "imbriqué trop profondément"},
        {"number-too-large.veldranox", "nombre trop grand"},
        {"summary-differs.veldranox", "vaut"},
    };
    std::size_t opened = 0;
    for (const fs::directory_entry& seed : fs::directory_iterator(VELDRANOX_FUZZ_SEEDS)) {
        const std::string name = seed.path().filename().string();
        session::HeroSheet hero;
        const std::string reason = hero.session.Open(ReadFile(seed.path().string()));
        const auto why = std::find_if(refused.begin(), refused.end(),
                                      [&](const auto& r) { return r.first == name; });
        if (why == refused.end()) {
            EXPECT_EQ(reason, "") << name;
            ++opened;
        } else {
            EXPECT_NE(reason.find(why->second), std::string::npos) << name << " : " << reason;
        }
    }
    EXPECT_GE(opened, 5u);
}

}  // namespace
