// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialogButtonBox>
#include <QLockFile>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "support/FileDialogTyping.h"
#include "MessageAnswerer.h"
#include "app/CommandLine.h"
#include "forms/SheetControls.h"
#include "hero/HeroFile.h"
#include "ui/FileHold.h"
#include "ui/HeroFileIo.h"
#include "ui/FrontEnd.h"
#include "ui/SheetStatus.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
namespace {

using ui::SheetCommand;

using HeroFilesTest = HeroTest;

// A hero saved, replaced by a new one and opened again comes back with the same records, the
// same history and the file's name as its own; the windows show it.
TEST_F(HeroFilesTest, SaveThenOpenGivesTheSameHero) {
    OpenActiveSheet();
    BuildElfe();
    const auto built = Records();
    const auto history = DoneNames();
    const QString path = Path("Lirael.veldranox");
    answers_->savePaths << path;
    Type(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(front_->Session().Unsaved());
    EXPECT_EQ(front_->HeroPath(), path);

    Type(QKeySequence(QStringLiteral("Ctrl+N")));
    ASSERT_NE(Records(), built);
    answers_->openPaths << path;
    Type(QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Records(), built);
    EXPECT_EQ(DoneNames(), history);
    EXPECT_EQ(front_->Session().Name(), "Lirael");
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_FALSE(front_->Session().Unsaved());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

// "Enregistrer" asks for a file the first time only and then writes the same file again;
// "Enregistrer sous…" always asks, offering the hero's name.
TEST_F(HeroFilesTest, SaveAsksOnlyTheFirstTime) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    const QString first = Path("Lirael.veldranox");
    answers_->savePaths << first;
    Run(SheetCommand::Save);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Run(SheetCommand::Save);
    EXPECT_EQ(answers_->saveAsked, 1);
    EXPECT_TRUE(Contents(first).contains("plus Force"));

    const QString second = Path("copie.veldranox");
    answers_->savePaths << second;
    Run(SheetCommand::SaveAs);
    EXPECT_EQ(answers_->saveAsked, 2);
    EXPECT_EQ(answers_->suggested.back(), QStringLiteral("Lirael.veldranox"));
    EXPECT_EQ(front_->HeroPath(), second);
    // The hero keeps the name its first file gave it.
    EXPECT_TRUE(Contents(second).contains("\"name\": \"Lirael\""));
}

// The name suggested for a save is a plain file name: a hero named with folders in it does not
// lead the dialog out of the folder it opens in.
TEST_F(HeroFilesTest, SuggestedNameHasNoFolder) {
    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Elfe));
    const QString path = Path("hero.veldranox");
    Write(path, QByteArray::fromStdString(front_->Session().FileText("../w/escaped")));
    ASSERT_TRUE(front_->OpenFile(path));
    Run(SheetCommand::SaveAs);
    ASSERT_EQ(answers_->saveAsked, 1);
    EXPECT_EQ(answers_->suggested.back(), QStringLiteral("escaped.veldranox"));
}

// Two programs on one saved hero file: the second to open it says so and works on a copy, whose
// Ctrl+S asks for another name and refuses the first one's file, which keeps every byte.
TEST_F(HeroFilesTest, TwoProgramsOnOneSavedFile) {
    OpenActiveSheet();
    BuildElfe();
    const QString path = Path("Lirael.veldranox");
    answers_->savePaths << path;
    Run(SheetCommand::Save);
    const QByteArray first = Contents(path);

    ui::FrontEnd second(HeroFolder());
    auto answers = std::make_unique<ScriptedAnswers>();
    ScriptedAnswers& secondAnswers = *answers;
    second.SetQuestions(std::move(answers));
    second.StartWith(path);
    ASSERT_NE(second.Status(), nullptr);
    EXPECT_TRUE(second.Status()->Told().contains(QStringLiteral("copie")))
        << second.Status()->Told().toStdString();
    EXPECT_TRUE(second.HeroPath().isEmpty());
    secondAnswers.savePaths << path;
    {
        QString text;
        MessageAnswerer user([&](QMessageBox& box) { text = box.text(); });
        second.Menu()->Action(SheetCommand::Save).trigger();
        EXPECT_EQ(user.Answered(), 1);
        EXPECT_TRUE(text.contains(QStringLiteral("ouvert dans un autre Veldranox")))
            << text.toStdString();
    }
    EXPECT_EQ(secondAnswers.saveAsked, 1);
    EXPECT_EQ(Contents(path), first);
    EXPECT_TRUE(second.Session().Unsaved());
    const QString copy = Path("copie.veldranox");
    secondAnswers.savePaths << copy;
    second.Menu()->Action(SheetCommand::Save).trigger();
    EXPECT_EQ(second.HeroPath(), copy);
    second.Program().CloseFront();

    // The first program goes on in its file.
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Run(SheetCommand::Save);
    EXPECT_EQ(answers_->saveAsked, 1);
    EXPECT_NE(Contents(path), first);
}

// A lock left by a program that was killed is stale: the next program takes the file over.
TEST_F(HeroFilesTest, ALockOfAKilledProgramIsTakenOver) {
    OpenActiveSheet();
    BuildElfe();
    const QString path = Path("Lirael.veldranox");
    Write(path, QByteArray::fromStdString(front_->Session().FileText("Lirael")));
    const QString lockPath =
        ui::FileHold(QFileInfo(HeroFolder()).absolutePath() + QStringLiteral("/verrous"))
            .LockPathOf(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockPath).absolutePath()));
    // The lock as a program writes it, under the number of one that has ended.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    QByteArray bytes;
    {
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock(0));
        bytes = Contents(lockPath);
    }
    bytes = QByteArray::number(gone) + bytes.mid(bytes.indexOf('\n'));
    Write(lockPath, bytes);
    ui::FileHold other(QFileInfo(lockPath).absolutePath());
    ASSERT_FALSE(other.HeldElsewhere(path)) << "the lock names a program that is gone";

    ASSERT_TRUE(front_->OpenFile(path));
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_FALSE(front_->Status()->Told().contains(QStringLiteral("copie")));
    EXPECT_TRUE(other.HeldElsewhere(path)) << "now held by the program that took it over";
}

// A file name need not be UTF-8: the command line's bytes name the file the windows open, and
// the very bytes come back from the path the windows hold.
TEST_F(HeroFilesTest, AFileNameThatIsNotUtf8Opens) {
    for (const std::string& bytes :
         {std::string("Aélys"), std::string("h\xE9ros"), std::string("a\x80\xFF"),
          std::string("\xED\xB2\x80"), std::string("\xF0\x9F\x90\x89 \xC3"), std::string()}) {
        EXPECT_EQ(ui::NativePath(ui::PathFromNative(bytes)), bytes);
    }
    OpenActiveSheet();
    BuildElfe();
    const auto elfe = Records();
    const std::string native =
        QFile::encodeName(scratch_.path()).toStdString() + "/h\xE9ros.veldranox";
    {
        std::ofstream file(native);
        file << front_->Session().FileText("");
    }
    Run(SheetCommand::NewHero);
    ASSERT_TRUE(front_->OpenFile(ui::PathFromNative(native)));
    EXPECT_EQ(Records(), elfe);
    EXPECT_EQ(ui::NativePath(front_->HeroPath()), native);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Run(SheetCommand::Save);
    EXPECT_EQ(answers_->saveAsked, 0) << "saved in the same file";
    const auto saved = Records();

    // Qt's file dialog names it with U+FFFD: "Ouvrir…" finds the file all the same.
    Run(SheetCommand::NewHero);
    answers_->openPaths << QFile::decodeName(QByteArray::fromStdString(native));
    ASSERT_NE(answers_->openPaths.front(), ui::PathFromNative(native));
    Run(SheetCommand::Open);
    EXPECT_EQ(Records(), saved);
    EXPECT_EQ(ui::NativePath(front_->HeroPath()), native);
    std::ifstream again(native);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(again), {}).find("plus Force"),
              std::string::npos);
}

// A player who gives up in the dialog saves nothing: no file, the hero still unsaved.
TEST_F(HeroFilesTest, GivingUpSavesNothing) {
    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Elfe));
    Run(SheetCommand::Save);
    EXPECT_EQ(answers_->saveAsked, 1);
    EXPECT_TRUE(front_->Session().Unsaved());
    EXPECT_TRUE(front_->HeroPath().isEmpty());
    EXPECT_TRUE(QDir(scratch_.path()).entryList({"*.veldranox"}).isEmpty());
}

struct FailedSaveCase {
    const char* name;
    const char* path;  // in the test's folder, where "fichier" is a file
    const char* why;
};
void PrintTo(const FailedSaveCase& c, std::ostream* out) { *out << c.name; }

class FailedSaveTest : public HeroTest, public ::testing::WithParamInterface<FailedSaveCase> {};

// A save that cannot be done says why in French, naming the file; the hero stays unsaved and
// bound to its earlier file, which keeps every byte, and no new file appears.
TEST_P(FailedSaveTest, SaysWhyAndChangesNothing) {
    OpenActiveSheet();
    Write(Path("fichier"), "pas un dossier");
    DoAll({"race Elfe", "valider-race"});
    const QString good = Path("Lirael.veldranox");
    answers_->savePaths << good;
    Run(SheetCommand::Save);
    const QByteArray saved = Contents(good);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    const QStringList before =
        QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString bad = Path(QString::fromUtf8(GetParam().path));
    answers_->savePaths << bad;
    QString title, text;
    MessageAnswerer user([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
    });
    Run(SheetCommand::SaveAs);
    ASSERT_EQ(user.Answered(), 1);
    EXPECT_EQ(title, QStringLiteral("Enregistrement impossible"));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(bad))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().why))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("n'est toujours pas enregistré")))
        << text.toStdString();
    EXPECT_TRUE(front_->Session().Unsaved());
    EXPECT_EQ(front_->HeroPath(), good);
    EXPECT_EQ(Contents(good), saved);
    EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(Menu().Action(SheetCommand::Save).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"FolderIsAFile", "fichier/heros.veldranox",
                                     "/fichier » est un fichier, pas un dossier"},
                      FailedSaveCase{"FolderUnderAFile", "fichier/sous/heros.veldranox",
                                     "/fichier » est un fichier, pas un dossier"},
                      FailedSaveCase{"MissingFolder", "absent/heros.veldranox", "n'existe pas"},
                      FailedSaveCase{"PathIsAFolder", "", "c'est un dossier"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::function<void(const QString& path)> make;  // puts the file at the path, or not
    const char* why;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedFileTest : public HeroTest, public ::testing::WithParamInterface<RefusedCase> {};

// A file that holds no hero is refused with a box that names it and says why; the hero on
// the sheet, its history and its file stay as they were.
TEST_P(RefusedFileTest, SaysWhyAndChangesNothing) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race", "plus Force"});
    const auto before = Records();
    const auto history = DoneNames();
    const QString path = Path("refuse.veldranox");
    GetParam().make(path);
    const QByteArray bytes = Contents(path);
    QString title, text;
    MessageAnswerer user([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
    });
    answers_->openPaths << path;
    Run(SheetCommand::Open);
    ASSERT_EQ(user.Answered(), 1);
    EXPECT_EQ(title, QStringLiteral("Ouverture impossible"));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().why))) << text.toStdString();
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(DoneNames(), history);
    EXPECT_TRUE(front_->HeroPath().isEmpty());
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"Missing", [](const QString&) {}, "n'existe pas"},
        RefusedCase{"Folder", [](const QString& p) { QDir().mkpath(p); }, "dossier"},
        RefusedCase{"Empty", [](const QString& p) { WriteFile(p, ""); }, "vide"},
        RefusedCase{"NotJson", [](const QString& p) { WriteFile(p, "Lirael, elfe"); }, "JSON"},
        RefusedCase{"ActionNotOffered",
                    [](const QString& p) {
                        WriteFile(p, R"({"format":"veldranox-hero","version":1,"program":"0.1.0",
                                        "name":"x","actions":["magie Blanc 1"],"summary":{}})");
                    },
                    "« magie Blanc 1 » n'est pas possible"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs `answer` on Qt's file dialog as soon as it is open, from inside its own event loop. A
// dialog that the answer leaves open (an assertion failed inside it), or one that is not the
// window in front within ten seconds, is closed with a failure: left open, it would hang the
// test in the dialog's own loop until the test's time ran out.
void AnswerFileDialog(std::function<void(QFileDialog&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, answer, waited] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the answer left the file dialog open";
                dialog->reject();
            }
            return;
        }
        if (waited->elapsed() < 10000) return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no file dialog in front within 10 s";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QFileDialog*>(window); open && open->isVisible()) {
                open->reject();
            }
        }
    });
    timer->start();
}

// The save dialog is Qt's own, in French, opens in the documents folder, does not offer the
// kept heroes' folder (the program's own), and adds the suffix to a name given without it.
TEST_F(HeroFilesTest, QtsOwnDialogInTheDocumentsFolder) {
    const QString documents = Path("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    Write(Path("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    const ScopedEnv config("XDG_CONFIG_HOME", scratch_.path().toUtf8());
    ASSERT_EQ(ui::StartFolder(), documents);

    ui::QtPlayerQuestions chooser(HeroFolder());
    bool looked = false;
    AnswerFileDialog([&](QFileDialog& dialog) {
        looked = true;
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), documents);
        EXPECT_FALSE(dialog.sidebarUrls().contains(QUrl::fromLocalFile(HeroFolder())));
        EXPECT_EQ(dialog.nameFilters().front(), QStringLiteral("Héros Veldranox (*.veldranox)"));
        // The button's text comes from Qt's French translations.
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        const QPushButton* accept = buttons->button(QDialogButtonBox::Save)
                                        ? buttons->button(QDialogButtonBox::Save)
                                        : buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(accept->text().remove(QLatin1Char('&')), QStringLiteral("Enregistrer"));
        testing_support::TypeFileName(dialog, QStringLiteral("Lirael"));
        static_cast<QDialog&>(dialog).accept();  // as its button does
    });
    EXPECT_EQ(chooser.SavePath(nullptr, QString()),
              documents + QStringLiteral("/Lirael.veldranox"));
    EXPECT_TRUE(looked);

    Write(documents + QStringLiteral("/Lirael.veldranox"), "{}");
    AnswerFileDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), documents);
        testing_support::TypeFileName(dialog, QStringLiteral("Lirael.veldranox"));
        static_cast<QDialog&>(dialog).accept();  // as its button does
    });
    EXPECT_EQ(chooser.OpenPath(nullptr), documents + QStringLiteral("/Lirael.veldranox"));
}

// A hero file received from someone, with a NUL and a line end in its name and a control
// character in its notes, opens with them made blanks and says so; the name suggested for a
// save is what prints of it, so that the save dialog, accepted as it comes, replaces no file
// of the player's: it writes beside them, under the hero's own name.
TEST_F(HeroFilesTest, NameWithControlsOpensCleanedAndReplacesNothing) {
    const QString documents = Path("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    Write(Path("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    const ScopedEnv config("XDG_CONFIG_HOME", scratch_.path().toUtf8());
    const QString notes = documents + QStringLiteral("/notes.txt");
    Write(notes, "mes notes");

    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Elfe));
    const QString path = Path("hero.veldranox");
    Write(path,
          QByteArray::fromStdString(front_->Session().FileText(std::string("notes.txt\0\n", 11))));
    ASSERT_TRUE(front_->OpenFile(path));
    EXPECT_EQ(front_->Session().Name(), "notes.txt");
    EXPECT_TRUE(front_->Status()->Told().contains(
        QStringLiteral("caractères de contrôle du nom remplacés par des blancs")))
        << front_->Status()->Told().toStdString();

    Run(SheetCommand::SaveAs);
    ASSERT_EQ(answers_->suggested.size(), 1);
    EXPECT_EQ(answers_->suggested.back(), QStringLiteral("notes.txt.veldranox"));

    // The real dialog, accepted as it opens, on what it was offered.
    ui::QtPlayerQuestions chooser(HeroFolder());
    AnswerFileDialog([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
    const QString chosen = chooser.SavePath(nullptr, answers_->suggested.back());
    EXPECT_EQ(chosen, documents + QStringLiteral("/notes.txt.veldranox"));
    EXPECT_EQ(Contents(notes), QByteArray("mes notes"));
}

// A hero file given at start opens the sheet with the hero at once, without the start-up
// dialog; a refused one says why, and then the start-up dialog comes as usual.
TEST_F(HeroFilesTest, StartWithAFile) {
    OpenActiveSheet();
    BuildElfe();
    const auto built = Records();
    const QString path = Path("Lirael.veldranox");
    answers_->savePaths << path;
    Run(SheetCommand::Save);
    front_.reset();
    DeleteDiscarded();

    front_ = MakeFrontEnd();
    front_->StartWith(path);
    EXPECT_EQ(Form1(), nullptr);
    ASSERT_NE(Form2(), nullptr);
    EXPECT_TRUE(Form2()->isVisible());
    EXPECT_EQ(Records(), built);
    EXPECT_EQ(front_->Session().Name(), "Lirael");
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    front_.reset();
    DeleteDiscarded();

    Write(path, "{");
    QString text;
    MessageAnswerer user([&](QMessageBox& box) {
        text = box.text();
        EXPECT_EQ(Form1(), nullptr);
    });
    front_ = MakeFrontEnd();
    front_->StartWith(path);
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_EQ(Form2(), nullptr);
    ASSERT_NE(Form1(), nullptr);
    EXPECT_TRUE(Form1()->isVisible());
}

struct ArgsCase {
    const char* name;
    std::vector<const char*> args;
    const char* file;
    const char* code;
    bool help;
    const char* error;  // a part of it; empty when none
};
void PrintTo(const ArgsCase& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public ::testing::TestWithParam<ArgsCase> {};

// The arguments: none, one hero file as a path or a file:// address, a code after --code, or
// --help; anything else is an error that names it.
TEST_P(CommandLineTest, Reads) {
    std::vector<char*> args;
    for (const char* a : GetParam().args) args.push_back(const_cast<char*>(a));
    const app::StartRequest r = app::ParseCommandLine(args);
    EXPECT_EQ(r.heroFile, GetParam().file);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.help, GetParam().help);
    if (*GetParam().error == '\0') {
        EXPECT_EQ(r.error, "");
    } else {
        EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineTest,
    ::testing::Values(
        ArgsCase{"None", {}, "", "", false, ""},
        ArgsCase{"File", {"/tmp/Lirael.veldranox"}, "/tmp/Lirael.veldranox", "", false, ""},
        ArgsCase{"RelativeFile", {"Lirael.veldranox"}, "Lirael.veldranox", "", false, ""},
        ArgsCase{"FileAddress",
                 {"file:///tmp/Mon%20h%C3%A9ros.veldranox"},
                 "/tmp/Mon héros.veldranox",
                 "",
                 false,
                 ""},
        ArgsCase{"LocalhostAddress",
                 {"file://localhost/tmp/a.veldranox"},
                 "/tmp/a.veldranox",
                 "",
                 false,
                 ""},
        ArgsCase{"DashAlone", {"-"}, "-", "", false, ""},
        ArgsCase{"FileAfterDashes", {"--", "--help"}, "--help", "", false, ""},
        ArgsCase{"Help", {"--help"}, "", "", true, ""},
        ArgsCase{"Code", {"--code", "1K3Q-9TM2-D7X"}, "", "1K3Q-9TM2-D7X", false, ""},
        ArgsCase{"CodeMissing", {"--code"}, "", "", false, "--code attend le code"},
        ArgsCase{"CodeAndFile",
                 {"--code", "1K3Q", "a.veldranox"},
                 "a.veldranox",
                 "1K3Q",
                 false,
                 "pas les deux"},
        ArgsCase{"UnknownOption", {"--imprimer"}, "", "", false, "option inconnue « --imprimer »"},
        ArgsCase{"TwoFiles",
                 {"a.veldranox", "b.veldranox"},
                 "a.veldranox",
                 "",
                 false,
                 "un seul fichier"},
        ArgsCase{"EmptyName", {""}, "", "", false, "vide"},
        ArgsCase{
            "TwoCodes", {"--code", "1K3Q", "--code", "9TM2"}, "", "1K3Q", false, "un seul code"},
        ArgsCase{"AddressWithANul", {"file:///tmp/a.veldranox%00.png"}, "", "", false, "%00"},
        ArgsCase{
            "NewAndFile", {"--new", "a.veldranox"}, "a.veldranox", "", false, "ni fichier ni code"},
        ArgsCase{
            "OpenAndCode", {"--open", "--code", "1K3Q"}, "", "1K3Q", false, "ni fichier ni code"},
        ArgsCase{"NewTwice", {"--new", "--open"}, "", "", false, "une seule fois"},
        ArgsCase{"PlayFile", {"--play", "a.veldranox"}, "a.veldranox", "", false, ""},
        ArgsCase{"PlayCode", {"--code", "1K3Q", "--play"}, "", "1K3Q", false, ""},
        ArgsCase{"PlayNew", {"--play", "--new"}, "", "", false, "jamais une fiche vierge"}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop entry's actions: a fresh sheet at once, or with the dialog that opens a hero.
TEST(StartPlace, NewAndOpenPickWhereTheProgramStarts) {
    const auto place = [](std::vector<const char*> given) {
        std::vector<char*> args;
        for (const char* a : given) args.push_back(const_cast<char*>(a));
        const app::StartRequest r = app::ParseCommandLine(args);
        EXPECT_EQ(r.error, "");
        return r.place;
    };
    EXPECT_EQ(place({}), app::StartPlace::Dialog);
    EXPECT_EQ(place({"--new"}), app::StartPlace::NewHero);
    EXPECT_EQ(place({"--open"}), app::StartPlace::OpenHero);
    // "Jouer" from the desktop's menu, with no file: the hero to play is asked for first.
    EXPECT_EQ(place({"--play"}), app::StartPlace::OpenHero);
    EXPECT_EQ(place({"--play", "a.veldranox"}), app::StartPlace::Dialog);
}

// --new puts a fresh sheet on screen without the start-up dialog; --open asks for a file there.
TEST_F(HeroFilesTest, StartFreshAndAskToOpen) {
    auto front = MakeFrontEnd();
    auto chooser = std::make_unique<ScriptedAnswers>();
    ScriptedAnswers& answers = *chooser;
    front->SetQuestions(std::move(chooser));
    front->StartFresh();
    EXPECT_EQ(front->Window(model::WindowId::Form1), nullptr);
    ASSERT_NE(front->Window(model::WindowId::Form2), nullptr);
    EXPECT_TRUE(front->Window(model::WindowId::Form2)->isVisible());
    front->AskToOpen();
    EXPECT_EQ(answers.openAsked, 1);
}

}  // namespace
}  // namespace ui_test
