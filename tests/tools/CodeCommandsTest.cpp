// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "DriverRun.h"

namespace {

using namespace tool_test;

// A Nain built in the player's own order, not the code's: magic before attributes, the
// panel opened, cancelled and opened again, a step sold back.
const std::string kNain =
    "click Command1\nclick Option5\nclick Command1\nclick Check16\nclick Check17\n"
    "click Command7\nclick Command7\nclick Command6\nclick Command13\nclick Command27\n"
    "click Command13\nclick Command17\nclick Command19\nclick Command22\nclick Command23\n"
    "click Command9\n";

// The code that one run prints loads in another, before "OK" as a hero file does: the same
// records, the same code, and the code's road as the history.
TEST(CodeCommands, CodeOfOneRunLoadsInAnother) {
    const ToolRun built = RunDriver(kNain + "code\nstate\n");
    ASSERT_EQ(built.err, "");
    const auto lines = built.OutLines();
    ASSERT_EQ(lines.size(), 5u);
    const std::string code = nlohmann::json::parse(lines[3]).at("code");
    ASSERT_EQ(code.size(), 13u) << code;

    const ToolRun loaded = RunDriver("load-code " + code + "\nstate\ncode\nhistory\n");
    ASSERT_EQ(loaded.err, "");
    EXPECT_EQ(loaded.OutLines(),
              (std::vector<std::string>{
                  kShow1, kShow2, kUnload1, lines[4], lines[3],
                  R"({"actions":["race Nain","valider-race","attaque","des nombre +",)"
                  R"("des faces +","des bonus -","valider-attaque","plus Endurance",)"
                  R"("plus Initiative","magie Rouge 1","magie Rouge 2"],"undone":[]})"}));
    EXPECT_EQ(loaded.exitCode, 0);

    // Copied in lower case and in groups apart, it is the same code.
    std::string spaced;
    for (const char c : code) {
        spaced += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const ToolRun copied = RunDriver("load-code " + spaced + "\ncode\n");
    ASSERT_EQ(copied.err, "");
    EXPECT_EQ(copied.OutLines().back(), lines[3]);
}

// What the code commands cannot do is refused like any line, and the hero stays as it was.
TEST(CodeCommands, RefusedLinesChangeNothing) {
    const ToolRun run = RunDriver(
        "code\nload-code\nclick Command1\ncode now\nclick Option6\nclick Command1\n"
        "load-code 1000-0000-0B9\nload-code 1000-00BC-GF4\nload-code 1000-0000-OB8-U\n"
        "history\n");
    EXPECT_EQ(run.ErrLines(),
              (std::vector<std::string>{
                  Refused(1, "the hero sheet is not open"), Refused(2, "usage: load-code CODE"),
                  Refused(4, "usage: code"),
                  Refused(7,
                          "refused code '1000-0000-0B9': code mal recopié : l'un des signes "
                          "est faux, sans doute le 9e, le 10e ou le 11e"),
                  Refused(8,
                          "refused code '1000-00BC-GF4': héros impossible pour cette race : "
                          "Fée avec l'attaque 1D4+0, le bouton « Attaque » est grisé"),
                  Refused(9,
                          "refused code '1000-0000-OB8-U': code mal recopié : « U » ne peut "
                          "pas figurer dans un code")}));
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{
                                  kShow1, kShow2, kUnload1,
                                  R"({"actions":["race Elfe","valider-race"],"undone":[]})"}));
    EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
