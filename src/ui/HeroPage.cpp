// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroPage.h"

#include <string>
#include <vector>

#include "hero/HeroFile.h"
#include "hero/ReplaySheet.h"
#include "print/PrintActions.h"
#include "ui/FormWindow.h"
#include "ui/HeroFileIo.h"
#include "ui/PlayerQuestions.h"
#include "ui/ProblemBox.h"
#include "ui/Text.h"

namespace ui {

namespace {

// Reads the hero of that file whole; the reason it cannot, or empty.
QString ReadHero(const QString& path, hero::ReplaySheet& replay, hero::HeroRead& read) {
    // An empty reason means success for both steps, so the bytes are parsed only once the file was
    // read, and the first failure is the one reported. The caller may use `replay` and `read` only
    // when the returned text is empty.
    std::string bytes;
    QString reason = ReadWhole(path, bytes);
    if (reason.isEmpty()) reason = ToQString(hero::ReadHeroFile(bytes, replay, read));
    return reason;
}

}  // namespace

void HeroPage::Preview() {
    print::ShowPreview(screen_.SheetWindow(), session_.Summary(), session_.Name(), session_.Notes(),
                       session_.Play());
    // The text says the preview is closed, so it is set after ShowPreview returns.
    screen_.Tell(QStringLiteral("Aperçu de la page fermé"));
}

void HeroPage::ExportPdf() {
    screen_.Tell(print::ExportPdfWithDialog(screen_.SheetWindow(), session_.Summary(),
                                            session_.Name(), StartFolder(), session_.Notes(),
                                            session_.Play())
                     ? QStringLiteral("Page du héros exportée en PDF")
                     : QStringLiteral("Aucun PDF écrit"));
}

void HeroPage::CopySheet() {
    // The print:: qualifier is needed: inside this method the bare name would find the member
    // itself.
    print::CopySheet(session_.Summary(), session_.Name(), session_.Notes(), session_.Play());
    screen_.Tell(QStringLiteral("Fiche copiée"));
}

void HeroPage::ExportKept(const QString& path) {
    // The hero is read into locals, so the session and the hero on the sheet stay as they are.
    hero::ReplaySheet replay;
    hero::HeroRead read;
    if (const QString reason = ReadHero(path, replay, read); !reason.isEmpty()) {
        ShowProblem(screen_.SheetWindow(), QStringLiteral("Export impossible"),
                    QStringLiteral("Le héros « %1 » n'a pas pu être lu : %2.")
                        .arg(ShownPath(path), reason));
        return;
    }
    print::ExportPdfWithDialog(screen_.KeptHeroesParent(), hero::Summarise(replay.Model()),
                               read.name, StartFolder(), read.notes, read.play);
}

// As the command line does.
void HeroPage::PrintParty(const QStringList& paths) {
    std::vector<hero::SheetContent> party;
    QStringList refused;
    for (const QString& path : paths) {
        // Fresh for each file, so nothing of one hero carries over into the next.
        hero::ReplaySheet replay;
        hero::HeroRead read;
        if (const QString reason = ReadHero(path, replay, read); !reason.isEmpty()) {
            refused << QStringLiteral("«\u00a0%1\u00a0»\u00a0: %2").arg(ShownPath(path), reason);
            // The loop goes on after a refusal, so that one box can list every unreadable file
            // with its reason.
            continue;
        }
        party.push_back(hero::SheetContentOf(hero::Summarise(replay.Model()), read.name, read.notes,
                                             read.play));
    }
    // A single refusal stops the whole print: of three files with one unreadable, `party` holds
    // two heroes and neither is shown.
    if (!refused.isEmpty()) {
        ShowProblem(screen_.SheetWindow(), QStringLiteral("Imprimer le groupe"),
                    QStringLiteral("Le groupe n'est pas imprimé, ces héros n'ont pas pu être "
                                   "lus\u00a0:\n%1")
                        .arg(refused.join(QLatin1Char('\n'))));
        return;
    }
    // Each path has ended in `refused` or in `party`, so the party is empty here only when `paths`
    // was.
    if (party.empty()) return;
    print::ShowPartyPreview(screen_.KeptHeroesParent(), party);
    screen_.Tell(QStringLiteral("Aperçu du groupe fermé"));
}

}  // namespace ui
