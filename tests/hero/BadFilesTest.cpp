// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "forms/SheetControls.h"
#include "hero/HeroFile.h"
#include "session/HeroSheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;

using session::HeroSheet;
using Json = nlohmann::ordered_json;
using namespace std::string_literals;

// A hero built by these actions, as its file holds it.
Json FileOf(const std::vector<std::string>& actions) {
    HeroSheet hero;
    for (const std::string& a : actions) {
        if (!hero.session.Click(hero::ActionNamed(a)->control).recorded) {
            throw std::logic_error("not an action at its point: " + a);
        }
    }
    return Json::parse(hero.session.FileText("Aelis"));
}

// A small finished-looking hero: an Elfe with a step of Force, an attack and a box of magic.
const std::vector<std::string> kGoodActions{"race Elfe",   "valider-race",    "plus Force",
                                            "attaque",     "des faces +",     "des faces +",
                                            "des faces +", "valider-attaque", "magie Blanc 1"};

std::string Text(const Json& j) { return j.dump(2) + "\n"; }

std::string WithActions(std::vector<std::string> actions) {
    Json file = FileOf(kGoodActions);
    file["actions"] = std::move(actions);
    return Text(file);
}

std::string Edited(const std::function<void(Json&)>& edit) {
    Json file = FileOf(kGoodActions);
    edit(file);
    return Text(file);
}

// Whether a text is UTF-8 without control characters: a message that fits one line of a box or
// of standard error.
bool IsOneCleanLine(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7F) return false;
        const std::size_t length = ch < 0x80    ? 1
                                   : ch >= 0xF0 ? 4
                                   : ch >= 0xE0 ? 3
                                   : ch >= 0xC2 ? 2
                                                : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// The text with its first `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("not in the text: " + std::string(from));
    return text.replace(at, from.size(), to);
}

struct BadFile {
    std::string name;
    std::string bytes;
    std::string message;  // a part of the reason that says what is wrong
};

void PrintTo(const BadFile& f, std::ostream* out) { *out << f.name; }

std::vector<BadFile> BadFiles() {
    const std::string good = Text(FileOf(kGoodActions));
    std::vector<BadFile> files{
        {"Empty", "", "le fichier est vide"},
        {"NotJson", "Elfe, Force 4, Chance 36\n", "n'est pas du JSON lisible (erreur à l'octet 1)"},
        {"Binary",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0\xff\xfe"s,
         "n'est pas du JSON"},
        {"JsonList", "[1, 2, 3]\n", "ce n'est pas un fichier de héros"},
        {"NumberPastADouble", R"({"format": "veldranox-hero", "version": 1e400})",
         "un nombre trop grand pour être lu"},
        {"OtherJsonObject", R"({"type": "FeatureCollection", "features": []})",
         "ce n'est pas un fichier de héros"},
        {"NewerVersion", Edited([](Json& f) { f["version"] = 3; }),
         "format plus récent (version 3)"},
        {"RulesMissing", Edited([](Json& f) { f.erase("rules"); }),
         "l'identité des règles (« rules ») manque"},
        {"RulesNotANumber", Edited([](Json& f) { f["rules"] = "1"; }), "l'identité des règles"},
        {"RulesZero", Edited([](Json& f) { f["rules"] = 0; }), "n'est pas un entier positif"},
        {"NewerRules", Edited([](Json& f) { f["rules"] = 2; }),
         "le héros suit les règles 2, plus récentes que celles de ce programme (règles 1)"},
        {"RulesPastSixtyFourBits", Edited([](Json& f) { f["rules"] = 18446744073709551615u; }),
         "le héros suit des règles plus récentes que celles de ce programme (règles 1)"},
        {"RulesPastSixtyFourBitsAsText",
         Replaced(Text(FileOf(kGoodActions)), "\"rules\": 1", "\"rules\": 18446744073709551616"),
         "plus récentes que celles de ce programme"},
        {"RulesHuge", Replaced(Text(FileOf(kGoodActions)), "\"rules\": 1", "\"rules\": 1e300"),
         "plus récentes que celles de ce programme"},
        {"NotesNotText", Edited([](Json& f) { f["notes"] = Json::array({"a"}); }),
         "les notes du héros ne sont pas un texte"},
        // The words of the windows are no longer those of the file.
        {"RaceByItsCaption", Edited([](Json& f) { f["summary"]["race"] = "Elfe/Elfesse"; }),
         "« race » vaut \"Elfe/Elfesse\" dans le fichier et \"Elfe\" d'après les actions"},
        {"AttributeByItsHeading",
         Edited([](Json& f) { f["summary"]["attributes"]["Point De Vie"] = 1; }),
         "« attributes.Point De Vie » est en trop"},
        {"VersionNotANumber", Edited([](Json& f) { f["version"] = "1"; }), "la version du format"},
        {"NameNotText", Edited([](Json& f) { f["name"] = 7; }), "le nom du héros"},
        {"ActionsNotAList", Edited([](Json& f) { f["actions"] = "race Elfe"; }),
         "la liste des actions"},
        {"ActionNotText", Edited([](Json& f) { f["actions"][2] = 3; }),
         "l'action n° 3 n'est pas un texte"},
        {"UnknownAction", WithActions({"race Elfe", "voler"}),
         "l'action n° 2 « voler » est inconnue"},
        {"LongActionWithALineBreakAndAccents",
         WithActions({"race Elfe", "plus\nForce " + std::string(40, 'x') + "éééééééééé"}),
         "l'action n° 2 « plus\\x0AForce xxx"},
        {"ControlNameInsteadOfAction", WithActions({"Option6"}),
         "l'action n° 1 « Option6 » est inconnue"},
        // The Elfe's Point De Vie runs from 1 to 5: the fifth plus is past its maximum.
        {"PlusPastTheMaximum",
         WithActions({"race Elfe", "valider-race", "plus PointDeVie", "plus PointDeVie",
                      "plus PointDeVie", "plus PointDeVie", "plus PointDeVie"}),
         "l'action n° 7 « plus PointDeVie » n'est pas possible à ce point"},
        {"MagicBeforeTheRaceIsConfirmed", WithActions({"race Magicien", "magie Blanc 1"}),
         "l'action n° 2 « magie Blanc 1 » n'est pas possible à ce point"},
        {"DiceWhileThePanelIsClosed", WithActions({"race Nain", "valider-race", "des bonus +"}),
         "l'action n° 3 « des bonus + » n'est pas possible"},
        {"RaceAfterItsConfirmation", WithActions({"race Nain", "valider-race", "race Elfe"}),
         "l'action n° 3 « race Elfe » n'est pas possible"},
        {"ActionThatChangesNothing", WithActions({"race Homme"}),
         "l'action n° 1 « race Homme » ne change rien"},
        {"TrollConfirmed", WithActions({"race Troll", "valider-race"}),
         "l'action n° 2 « valider-race » ne change rien"},
        {"SummaryDiffers", Edited([](Json& f) { f["summary"]["demiPoints"] = 12; }),
         "« demiPoints » vaut 12 dans le fichier et"},
        {"SummaryValueOfAnotherKind", Edited([](Json& f) {
             f["summary"]["race"] = Json::array({"Elfe", "é", std::string(60, 'y')});
         }),
         "« race » vaut [\"Elfe\",\"é\",\"yyy"},
        {"SummaryAttributeDiffers",
         Edited([](Json& f) { f["summary"]["attributes"]["Force"] = 5; }),
         "« attributes.Force » vaut 5 dans le fichier et 2 d'après les actions"},
        {"SummaryLacksAField", Edited([](Json& f) { f["summary"].erase("magic"); }),
         "« magic » manque"},
        {"SummaryHasAnExtraField", Edited([](Json& f) { f["summary"]["or"] = 100; }),
         "« or » est en trop"},
        {"NamePastItsBound",
         Edited([](Json& f) { f["name"] = std::string(hero::kMaxNameBytes + 1, 'a'); }),
         "le nom du héros dépasse 1 Kio"},
        {"NotesPastTheirBound",
         Edited([](Json& f) { f["notes"] = std::string(hero::kMaxNotesBytes + 1, 'a'); }),
         "les notes du héros dépassent 64 Kio"},
        {"SummaryMissing", Edited([](Json& f) { f.erase("summary"); }),
         "le résumé du héros manque"},
        {"PastTheLimit", good + std::string(hero::kMaxFileBytes + 1 - good.size(), ' '),
         "dépasse 16 Mio"},
        // Nested deep enough to exhaust the stack of a recursive copy, as a whole file and
        // inside fields that are read before any other check.
        {"NestedAHundredThousandDeep", std::string(100000, '[') + std::string(100000, ']'),
         "imbriqué trop profondément"},
        {"DeepName", Replaced(good, "\"Aelis\"", std::string(50000, '[') + std::string(50000, ']')),
         "imbriqué trop profondément"},
        {"DeepFormat", "{\"format\": " + std::string(70, '{') + std::string(70, '}') + "}",
         "imbriqué trop profondément"},
        {"BracketsInsideTextsDoNotNest", Edited([](Json& f) {
             f["program"] = std::string(500, '[');
             f["version"] = "1";
         }),
         "la version du format"},
        {"DataAfterTheJson", good + "{}\n", "des données suivent la fin du JSON"},
        {"DataAfterANul", good + "\0{\"format\": 7}"s, "un octet nul"},
        {"VersionPastSixtyFourBits",
         Replaced(good, "\"version\": 2", "\"version\": 99999999999999999999999"),
         "format plus récent"},
        {"VersionPastUnsigned", R"({"format": "veldranox-hero", "version": 18446744073709551615})",
         "format plus récent (version 18446744073709551615)"},
    };
    // Cut off anywhere before its closing brace, a file is never taken for a shorter hero.
    std::mt19937 random(16);
    for (int i = 0; i < 8; ++i) {
        const std::size_t cut =
            std::uniform_int_distribution<std::size_t>(1, good.size() - 2)(random);
        files.push_back({"CutAt" + std::to_string(cut), good.substr(0, cut), "n'est pas du JSON"});
    }
    files.push_back(
        {"CutBeforeTheLastBrace", good.substr(0, good.size() - 2), "n'est pas du JSON"});
    return files;
}

class Refused : public ::testing::TestWithParam<BadFile> {};

// A bad file is refused with its reason, and the hero on the sheet, its history, its name
// and its saved state stay exactly as they were.
TEST_P(Refused, SaysWhyAndChangesNothing) {
    HeroSheet hero;
    for (model::ControlId c : {controls::RaceOption(Race::Nain), controls::kConfirmRace,
                               controls::ControlsOf(Attribute::Endurance).plus,
                               controls::ControlsOf(Attribute::Endurance).plus})
        hero.Click(c);
    hero.session.MarkSaved("Gimli");
    hero.Click(controls::ControlsOf(Attribute::Initiative).plus);
    ASSERT_TRUE(hero.session.Unsaved());
    hero.session.Undo();
    ASSERT_FALSE(hero.session.Unsaved()) << "undone back to the saved point";
    hero.session.MarkUnsaved();  // as for a kept copy that its file no longer holds
    hero.Sheet().TakeChanged();
    const auto records = hero.Records();
    const auto done = hero.DoneNames();
    const auto undone = hero.session.Undone().size();
    const auto revision = hero.session.Revision();

    const std::string reason = hero.session.Open(GetParam().bytes);
    EXPECT_NE(reason, "");
    EXPECT_NE(reason.find(GetParam().message), std::string::npos) << reason;
    EXPECT_TRUE(IsOneCleanLine(reason)) << reason;
    EXPECT_EQ(hero.Records(), records);
    EXPECT_TRUE(hero.Sheet().TakeChanged().empty());
    EXPECT_EQ(hero.DoneNames(), done);
    EXPECT_EQ(hero.session.Undone().size(), undone);
    EXPECT_EQ(hero.session.Name(), "Gimli");
    EXPECT_EQ(hero.session.Revision(), revision);
    EXPECT_TRUE(hero.session.Unsaved());
    // The hero's own history still works as before.
    EXPECT_TRUE(hero.session.Redo());
    EXPECT_EQ(hero.DoneNames().back(), "plus Initiative");
}

INSTANTIATE_TEST_SUITE_P(Files, Refused, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return info.param.name; });

// The file's keys may come in any order and its program may be newer: only the format's
// version decides, and the summary is compared field by field.
TEST(HeroFile, KeyOrderAndProgramVersionDoNotMatter) {
    const Json file = FileOf(kGoodActions);
    nlohmann::json reordered = nlohmann::json::parse(file.dump());  // keys sorted
    reordered["program"] = "9.4.1";
    HeroSheet hero;
    ASSERT_EQ(hero.session.Open(reordered.dump()), "");
    EXPECT_EQ(hero.DoneNames(), kGoodActions);
    EXPECT_EQ(hero.Sheet().Caption(controls::kAttack), "1D10+0");
}

// The file reads as the hero: its rules, name, notes, actions and the summary in stable words
// and numbers.
TEST(HeroFile, HoldsRulesNameNotesActionsAndASummaryInStableWords) {
    HeroSheet hero;
    for (const std::string& a : kGoodActions) hero.session.Click(hero::ActionNamed(a)->control);
    hero.session.SetNotes("Née à « Lórien »,\n\"l'aînée\"");
    const Json file = Json::parse(hero.session.FileText("Aelis"));
    EXPECT_EQ(file["format"], "veldranox-hero");
    EXPECT_EQ(file["version"], 2);
    EXPECT_EQ(file["program"], std::string(hero::ProgramVersion()));
    EXPECT_EQ(file["rules"], hero::kRules);
    EXPECT_EQ(file["name"], "Aelis");
    EXPECT_EQ(file["notes"], "Née à « Lórien »,\n\"l'aînée\"");
    EXPECT_EQ(file["actions"].size(), kGoodActions.size());
    const Json& s = file["summary"];
    EXPECT_EQ(s["race"], "Elfe");
    EXPECT_EQ(s["raceConfirmed"], true);
    EXPECT_EQ(s["attributes"]["PointDeVie"], 1);
    EXPECT_EQ(s["attributes"]["Force"], 2);
    EXPECT_EQ(s["attack"], (Json{{"count", 1}, {"faces", 10}, {"bonus", 0}}));
    EXPECT_EQ(s["magic"]["Blanc"], 1);
    EXPECT_EQ(s["magicPoints"], 4);
    // 79 at the start, 2 for Force, 11 for the dice, 1 for the box.
    EXPECT_EQ(s["demiPoints"], 65);
    EXPECT_EQ(s["finished"], false);

    HeroSheet other;
    ASSERT_EQ(other.session.Open(file.dump()), "");
    EXPECT_EQ(other.session.Name(), "Aelis");
    EXPECT_EQ(other.session.Notes(), hero.session.Notes());
    EXPECT_FALSE(other.session.Unsaved());
}

// A file of format 2 may leave out the name and the notes, and carry fields beside its own,
// such as the mark that the program puts in its kept copies.
TEST(HeroFile, NameAndNotesMayBeLeftOutAndOtherFieldsPassed) {
    Json file = FileOf(kGoodActions);
    file.erase("name");
    file.erase("notes");
    file["keptHero"] = true;
    HeroSheet hero;
    hero.session.SetNotes("à remplacer");
    ASSERT_EQ(hero.session.Open(Text(file)), "");
    EXPECT_EQ(hero.session.Name(), "");
    EXPECT_EQ(hero.session.Notes(), "");
    EXPECT_EQ(hero.DoneNames(), kGoodActions);
}

// A file of format 1 opens, and a save writes it again in the current format.
TEST(HeroFile, Format1OpensAndIsSavedAsTheCurrentFormat) {
    const Json format1 = Json::parse(R"({"format": "veldranox-hero", "version": 1,
        "program": "0.1.0", "name": "Fleur", "keptHero": true,
        "actions": ["race Fee", "valider-race", "plus Endurance", "magie Vert 1"],
        "summary": {"race": "Fée", "raceConfirmed": true, "demiPoints": 24,
          "attributes": {"Point De Vie": 0, "Force": 0, "Endurance": 2, "Initiative": 0,
                         "Vitesse": 10, "Chance": 72},
          "attack": null, "magic": {"Blanc": 0, "Bleu": 0, "Noir": 0, "Rouge": 0, "Vert": 1},
          "magicPoints": 4, "finished": false}})");
    HeroSheet hero;
    ASSERT_EQ(hero.session.Open(Text(format1)), "");
    EXPECT_EQ(hero.session.Name(), "Fleur");
    const Json saved = Json::parse(hero.session.FileText(hero.session.Name()));
    EXPECT_EQ(saved["version"], hero::kFormatVersion);
    EXPECT_EQ(saved["summary"]["race"], "Fee");
    EXPECT_EQ(saved["summary"]["attributes"]["Endurance"], 2);
    HeroSheet again;
    ASSERT_EQ(again.session.Open(saved.dump()), "");
    EXPECT_EQ(again.Records(), hero.Records());
}

// A name or notes that their dialogs would refuse open cleaned, and the reader is told what
// was mended; a file an earlier save wrote with a name taken whole from a 245-character file
// name opens too.
TEST(HeroFile, NameAndNotesOpenAsTheirDialogsMakeThem) {
    const std::string longName(245, 'x');
    const std::string file = Edited([&](Json& f) {
        f["name"] = std::string("notes.txt\0\n", 11) + longName;
        f["notes"] = "Née\u0007 à Lórien.\nCherche sa sœur.";
    });
    hero::ReplaySheet replay;
    hero::HeroRead read;
    ASSERT_EQ(hero::ReadHeroFile(file, replay, read), "");
    EXPECT_EQ(read.name, ("notes.txt  " + longName).substr(0, 60));
    EXPECT_EQ(read.notes, "Née  à Lórien.\nCherche sa sœur.");
    EXPECT_TRUE(read.cleaned.nameControls);
    EXPECT_TRUE(read.cleaned.nameCut);
    EXPECT_TRUE(read.cleaned.notesControls);
    EXPECT_FALSE(read.cleaned.notesCut);

    hero::HeroRead plain;
    ASSERT_EQ(hero::ReadHeroFile(Text(FileOf(kGoodActions)), replay, plain), "");
    EXPECT_FALSE(plain.cleaned.Any());
}

struct PathCase {
    const char* path;
    const char* name;
};

class NameFromPath : public ::testing::TestWithParam<PathCase> {};

// A hero first saved takes its file's name, without folder or suffix.
TEST_P(NameFromPath, DropsFolderAndSuffix) {
    EXPECT_EQ(hero::NameFromPath(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NameFromPath,
    ::testing::Values(
        PathCase{"/home/a/Héros/Aelis.veldranox", "Aelis"}, PathCase{"Gimli.veldranox", "Gimli"},
        PathCase{"notes.json", "notes.json"}, PathCase{"dir/.veldranox", ".veldranox"},
        // A name as its dialog allows: 60 characters.
        PathCase{
            "/d/Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.veldranox",
            "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        PathCase{"/d/A\nb.veldranox", "A b"}));

}  // namespace
