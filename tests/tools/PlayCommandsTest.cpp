// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverRun.h"
#include "hero/PlayPart.h"
#include "support/TempFolder.h"

namespace play_commands_test {
namespace {

using namespace tool_test;
using Json = nlohmann::json;

// The finished Elfe of the players' guide, Point De Vie 4.
const std::string kPlayedElfe = "load-code 1B8D-1BG6-WX9\n";

// The part of `summary` from its play on, or empty when it has none.
std::string PlayOf(const std::string& line) {
    const std::string summary = Json::parse(line)["summary"].get<std::string>();
    const auto at = summary.find("\nEn jeu");
    return at == std::string::npos ? std::string() : summary.substr(at + 1);
}

// Each command with what it answers, on the finished Elfe, then the play the summary shows.
TEST(PlayCommands, ChangeThePlayAndRefuseWithTheirReasons) {
    const ToolRun run = RunDriver(
        kPlayedElfe +
        "hp 2\nhp 5\nhp -1\nhp two\nhp\npurse 42\npurse -1\npurse 99999999999999999999\n"
        "xp 300\nxp 1.5\ngear add Arc elfique\ngear add Corde\ngear add Lampe\ngear remove 2\n"
        "gear remove 9\ngear remove 0\ngear\ngear add\ngear drop 1\nlog Partie du 31 décembre\n"
        "log\nsummary\n");
    EXPECT_EQ(
        run.ErrLines(),
        (std::vector<std::string>{
            Refused(3, "refused hp: les points de vie vont de 0 à 4"),
            Refused(4, "refused hp: les points de vie vont de 0 à 4"),
            Refused(5, "usage: hp N (a whole number)"), Refused(6, "usage: hp N (a whole number)"),
            Refused(8, "refused purse: la bourse ne peut pas être négative"),
            Refused(9, "refused purse: la bourse ne peut pas dépasser 999\u202f999\u202f999"),
            Refused(11, "usage: xp N (a whole number)"),
            Refused(16, "refused gear: il n'y a pas de ligne d'équipement n° 9"),
            Refused(17, "usage: gear remove N (a line's number, from 1)"),
            Refused(18, "usage: gear add TEXT | gear remove N"),
            Refused(19, "usage: gear add TEXT | gear remove N"),
            Refused(20, "usage: gear add TEXT | gear remove N"), Refused(22, "usage: log TEXT")}));
    const auto out = run.OutLines();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(PlayOf(out.back()),
              "En jeu\u00a0:\n"
              "- Points de vie actuels : 2 sur 4\n"
              "- Bourse : 42\n"
              "- Expérience : 300\n"
              "\n"
              "Équipement\u00a0:\n"
              "- Arc elfique\n"
              "- Lampe\n"
              "\n"
              "Journal\u00a0:\n"
              "- " +
                  hero::DateInFrench(hero::Today()) + " : Partie du 31 décembre\n");
}

// Play asks for a finished hero on an open sheet; undo takes its steps back one by one, and
// neither the actions nor the code move.
TEST(PlayCommands, NeedAFinishedHeroAndUndoStepByStep) {
    const ToolRun run = RunDriver(
        "hp 1\nclick Command1\nlog x\n" + kPlayedElfe +
        "code\nhistory\nhp 1\npurse 5\ngear add Corde\nundo\nundo\nsummary\nundo\nsummary\nredo\n"
        "code\nhistory\n");
    EXPECT_EQ(run.ErrLines(),
              (std::vector<std::string>{
                  Refused(1, "the hero sheet is not open"),
                  Refused(3,
                          "refused log: le héros n'est pas terminé : race à valider, "
                          "80 demi-points à dépenser")}));
    const auto out = run.OutLines();
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[3], R"({"code":"1B8D-1BG6-WX9"})");
    EXPECT_EQ(PlayOf(out[5]),
              "En jeu\u00a0:\n- Points de vie actuels : 1 sur 4\n- Bourse : 0\n"
              "- Expérience : 0\n");
    EXPECT_EQ(PlayOf(out[6]), "");
    EXPECT_EQ(out[7], out[3]);
    EXPECT_EQ(out[8], out[4]);
}

// The play goes into the file and comes back from it in another run.
TEST(PlayCommands, PlaySurvivesSaveAndOpen) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("aelis.veldranox");
    const ToolRun saved = RunDriver(kPlayedElfe +
                                    "hp 3\npurse 12\ngear add Corde\nlog Le pont\n"
                                    "save " +
                                    path + "\nsummary\n");
    ASSERT_EQ(saved.err, "");
    const ToolRun opened = RunDriver("open " + path + "\nsummary\n");
    ASSERT_EQ(opened.err, "");
    EXPECT_EQ(PlayOf(opened.OutLines().back()), PlayOf(saved.OutLines().back()));
    EXPECT_NE(PlayOf(opened.OutLines().back()), "");
}

// The JSON export carries the play in the file's words, the journal newest first; a hero never
// played has none.
TEST(PlayCommands, JsonExportCarriesThePlay) {
    testing_support::TempFolder folder;
    const std::string played = folder.File("played.json");
    const std::string unplayed = folder.File("unplayed.json");
    const ToolRun run = RunDriver(kPlayedElfe + "export json " + unplayed +
                                  "\nhp 2\npurse 5\n"
                                  "gear add Corde\nlog Le pont\nlog La forêt\n"
                                  "export json " +
                                  played + "\n");
    ASSERT_EQ(run.err, "");
    EXPECT_FALSE(Json::parse(testing_support::ReadFile(unplayed)).contains("play"));
    const Json play = Json::parse(testing_support::ReadFile(played))["play"];
    EXPECT_EQ(play["hitPoints"], 2);
    EXPECT_EQ(play["purse"], 5);
    EXPECT_EQ(play["experience"], 0);
    EXPECT_EQ(play["gear"], Json::array({"Corde"}));
    ASSERT_EQ(play["journal"].size(), 2u);
    EXPECT_EQ(play["journal"][0]["text"], "La forêt");
    EXPECT_EQ(play["journal"][1]["date"], hero::Today());
}

}  // namespace
}  // namespace play_commands_test
