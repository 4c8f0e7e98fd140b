// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>
#include <string>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "hero/HeroCode.h"
#include "hero/HeroExport.h"
#include "hero/SheetText.h"
#include "rules/magic/MagicGrid.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;
namespace {

using ui::SheetCommand;

using HeroElsewhereTest = HeroTest;

// Ctrl+C puts the sheet on the clipboard as text, and Ctrl+Maj+C the hero's code, for the
// hero as it stands, finished or not.
TEST_F(HeroElsewhereTest, CopiesTheSheetAndTheCode) {
    OpenActiveSheet();
    for (model::ControlId control :
         {controls::RaceOption(Race::Elfe), controls::kConfirmRace, Box(MagicColour::Blanc, 1)}) {
        SCOPED_TRACE(controls::NameOf(control));
        MouseClick(control);
        Type(QKeySequence(QStringLiteral("Ctrl+C")));
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  hero::SheetText(front_->Session().Summary(), front_->Session().Name()));
        Type(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  hero::EncodeCode(front_->Session().Summary()).value_or("<none>"));
    }
}

// Ctrl+Maj+D puts the hero's few lines for a chat on the clipboard, unfinished heroes too;
// Ctrl+Maj+C stays the code's.
TEST_F(HeroElsewhereTest, CopiesTheHeroForAChat) {
    OpenActiveSheet();
    for (model::ControlId control : {controls::RaceOption(Race::Elfe), controls::kConfirmRace,
                                     controls::ControlsOf(Attribute::Force).plus}) {
        SCOPED_TRACE(controls::NameOf(control));
        MouseClick(control);
        Type(QKeySequence(QStringLiteral("Ctrl+Shift+D")));
        const hero::ExportedHero now{front_->Session().Summary(), front_->Session().Name(),
                                     front_->Session().Notes(), std::nullopt};
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), hero::ExportText({&now, 1}));
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("en cours")));
    }
}

// "Exporter…" writes the hero in the format chosen; a file there that is not an earlier
// export of that format (a hero saved under a .json name) is left as it was and the player
// told why; given up, nothing is written.
TEST_F(HeroElsewhereTest, ExportsInTheFormatChosenAndNeverOverAHero) {
    OpenActiveSheet();
    QString text;
    MessageAnswerer user([&](QMessageBox& box) { text = box.text(); });
    BuildElfe();
    const hero::ExportedHero now{front_->Session().Summary(), "", "", std::nullopt};
    answers_->exports = {{hero::ExportFormat::Json, Path("aelys.json")},
                         {hero::ExportFormat::Foundry, Path("aelys.json")},
                         {hero::ExportFormat::Foundry, Path("acteur.json")}};
    Run(SheetCommand::Export);
    EXPECT_EQ(Contents(Path("aelys.json")).toStdString(), hero::ExportJson({&now, 1}));
    EXPECT_EQ(front_->Status()->Told(),
              QStringLiteral("Héros exporté dans «\u00a0aelys.json\u00a0»"));
    // A JSON export is no actor: it stays.
    Run(SheetCommand::Export);
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_EQ(Contents(Path("aelys.json")).toStdString(), hero::ExportJson({&now, 1}));
    Run(SheetCommand::Export);
    EXPECT_EQ(Contents(Path("acteur.json")).toStdString(), hero::ExportFoundry(now));

    answers_->savePaths << Path("kept.json");
    Run(SheetCommand::SaveAs);
    const QByteArray saved = Contents(Path("kept.json"));
    answers_->exports = {{hero::ExportFormat::Json, Path("kept.json")}};
    Run(SheetCommand::Export);
    ASSERT_EQ(user.Answered(), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("n'est pas un export JSON"))) << text.toStdString();
    EXPECT_EQ(Contents(Path("kept.json")), saved);

    Run(SheetCommand::Export);
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Aucun export écrit"));
}

// A code copied and loaded in place of another hero gives the same sheet; the code holds its
// hero already, so it is kept among the recent heroes at its first change only.
TEST_F(HeroElsewhereTest, ACodeLoadsTheSameHero) {
    OpenActiveSheet();
    BuildElfe();
    const auto built = Records();
    Run(SheetCommand::CopyCode);
    answers_->codes << QGuiApplication::clipboard()->text().toLower();  // as hastily typed
    Run(SheetCommand::NewHero);
    ASSERT_NE(Records(), built);
    Type(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    EXPECT_EQ(Records(), built);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    EXPECT_TRUE(front_->Session().CanUndo());
    EXPECT_TRUE(front_->HeroPath().isEmpty());
    front_->Recent().Flush();
    EXPECT_TRUE(front_->Recent().Current().isEmpty());
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    front_->Recent().Flush();
    EXPECT_FALSE(front_->Recent().Current().isEmpty());
    EXPECT_TRUE(QFile::exists(front_->Recent().Current()));
}

// A code mistyped is refused with a box that shows it and says why; nothing changes.
TEST_F(HeroElsewhereTest, AMistypedCodeChangesNothing) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    const auto before = Records();
    const auto history = DoneNames();
    answers_->codes << QStringLiteral("ZZZZ-ZZZZ-ZZZ");
    QString title, text;
    MessageAnswerer user([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
    });
    Run(SheetCommand::LoadCode);
    ASSERT_EQ(user.Answered(), 1);
    EXPECT_EQ(title, QStringLiteral("Code refusé"));
    EXPECT_TRUE(text.contains(QStringLiteral("« ZZZZ-ZZZZ-ZZZ »"))) << text.toStdString();
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(DoneNames(), history);
}

// A code of 10,000 characters is refused in a box that still fits the screen: the code is
// cut in the message, and the reason stays.
TEST_F(HeroElsewhereTest, AHugeCodeIsCutInItsMessage) {
    OpenActiveSheet();
    answers_->codes << QString(10000, QLatin1Char('7'));
    QString text;
    int height = 0;
    MessageAnswerer user([&](QMessageBox& box) {
        text = box.text();
        height = box.sizeHint().height();
    });
    Run(SheetCommand::LoadCode);
    ASSERT_EQ(user.Answered(), 1);
    EXPECT_LT(text.size(), 1000);
    EXPECT_TRUE(text.contains(QStringLiteral("7…"))) << text.toStdString();
    EXPECT_LE(height, Form2()->screen()->availableGeometry().height());
}

// A code given at start opens the sheet with its hero; a bad one says why, then the start-up
// dialog comes.
TEST_F(HeroElsewhereTest, StartWithACode) {
    OpenActiveSheet();
    BuildElfe();
    const auto built = Records();
    const QString code = QString::fromStdString(*hero::EncodeCode(front_->Session().Summary()));
    front_.reset();
    DeleteDiscarded();
    front_ = MakeFrontEnd();
    front_->StartWithCode(code);
    EXPECT_EQ(Form1(), nullptr);
    ASSERT_NE(Form2(), nullptr);
    EXPECT_EQ(Records(), built);
    front_.reset();
    DeleteDiscarded();

    MessageAnswerer user;
    front_ = MakeFrontEnd();
    front_->StartWithCode(QStringLiteral("pas un code"));
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_EQ(Form2(), nullptr);
    ASSERT_NE(Form1(), nullptr);
}

// Ctrl+P opens Qt's print preview of the hero, which closes without a printer.
TEST_F(HeroElsewhereTest, PrintOpensThePreview) {
    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Elfe));
    bool seen = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview) return;
        seen = true;
        preview->reject();
    });
    timer.start();
    Type(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace ui_test
