// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroFiles.h"

#include <QFileInfo>
#include <optional>
#include <string>

#include "hero/ChangeSaid.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "ui/FormWindow.h"
#include "ui/HeroFileIo.h"
#include "ui/PlayerQuestions.h"
#include "ui/ProblemBox.h"
#include "ui/Text.h"

namespace ui {

HeroFiles::HeroFiles(QString heroFolder, hero::HeroSession& session, SheetScreen& screen,
                     HeroPage& page)
    : session_(session), screen_(screen), page_(page), recent_(std::move(heroFolder)) {}

QString HeroFiles::KeptWord() const {
    // A hero without a file of its own is kept among the recent heroes only.
    if (!path_.isEmpty()) {
        return session_.Unsaved() ? QStringLiteral("modifié") : QStringLiteral("enregistré");
    }
    return session_.Done().empty() ? QStringLiteral("fiche vierge")
                                   : QStringLiteral("non enregistré");
}

void HeroFiles::Keep(const std::string* text) {
    if (!session_.Sheet()) return;
    // A fresh sheet holds nothing to keep; a hero undone to it stays as it was last kept.
    if (session_.Done().empty()) return;
    const QString reason =
        text ? recent_.Keep(*text) : recent_.Keep(session_.Snapshot(session_.Name()));
    // Said once: a box after every click would stop the player from going on at all.
    if (reason.isEmpty() || keepFailed_) return;
    keepFailed_ = true;
    ShowProblem(QStringLiteral("Héros en cours"),
                QStringLiteral("Le héros en cours ne peut pas être gardé dans « %1 » : %2.\n\n"
                               "Enregistrez-le pour ne pas le perdre.")
                    .arg(ShownPath(recent_.Folder()), reason));
}

void HeroFiles::Save(bool askPath) {
    FormWindow* sheet = screen_.SheetWindow();
    if (!sheet) return;
    QString path = path_;
    if (askPath || path.isEmpty()) {
        // The name alone: a hero named "../w/x" must not lead the dialog out of its folder.
        const QString plain = QFileInfo(ToQString(session_.Name())).fileName();
        const QString suggested =
            plain.isEmpty() ? QString() : plain + ToQString(hero::kFileSuffix);
        path = screen_.Questions().SavePath(sheet, suggested);
        if (path.isEmpty()) {
            screen_.Tell(QStringLiteral("Héros non enregistré"));
            return;
        }
    }
    const std::string name = session_.NameForSave(path.toStdString());
    const std::string text = session_.FileText(name);
    if (const QString reason = WriteWhole(path, text); !reason.isEmpty()) {
        ShowProblem(QStringLiteral("Enregistrement impossible"),
                    QStringLiteral("Le héros n'a pas pu être enregistré dans « %1 » : %2.\n\n"
                                   "Il n'est toujours pas enregistré.")
                        .arg(ShownPath(path), reason));
        screen_.Tell(QStringLiteral("Héros non enregistré : %1").arg(reason));
        return;
    }
    session_.MarkSaved(name);
    path_ = path;
    // The hero in progress now bears its name among the recent heroes too, in the same text.
    Keep(&text);
    screen_.BarsFollow();
    screen_.Tell(QStringLiteral("Héros enregistré dans « %1 »").arg(QFileInfo(path).fileName()));
}

void HeroFiles::AskToOpen() {
    if (const QString path = screen_.Questions().OpenPath(screen_.SheetWindow()); !path.isEmpty()) {
        Open(path, false);
    } else {
        screen_.Tell(QStringLiteral("Aucun héros ouvert"));
    }
}

bool HeroFiles::Open(const QString& path, bool fromRecent) {
    // The file may be one of the recent heroes whose newest state is still on its way.
    recent_.Flush();
    std::string bytes;
    QString reason = ReadWhole(path, bytes);
    if (reason.isEmpty()) reason = ToQString(session_.Open(bytes));
    if (!reason.isEmpty()) {
        ShowProblem(QStringLiteral("Ouverture impossible"),
                    QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : %2.")
                        .arg(ShownPath(path), reason));
        screen_.Tell(QStringLiteral("Héros non ouvert : %1").arg(reason));
        return false;
    }
    bool own = true;
    if (fromRecent || recent_.IsKeptFile(path)) {
        // A kept hero goes on in its own file, unless another program has it open: then in a
        // copy of its own, and the player is told.
        own = recent_.ContinueIn(path);
        path_.clear();
        screen_.RedrawRebuiltSheet(SaidOfLoadedHero());
        screen_.BarsFollow();
    } else {
        Replaced();
        path_ = path;
        screen_.BarsFollow();
    }
    // A recent hero's file is named by the program, not by the player.
    screen_.Tell(fromRecent
                     ? QStringLiteral("Héros récent rouvert")
                     : QStringLiteral("Héros ouvert : « %1 »").arg(QFileInfo(path).fileName()));
    if (!own) {
        // Said after the opening, which it qualifies; a box when there is no bar to say it.
        const QString copy = QStringLiteral(
            "Ce héros est ouvert dans un autre Veldranox : vous travaillez sur une copie, "
            "gardée à part ; l'original n'est pas touché");
        if (screen_.HasStatusBar()) {
            screen_.Tell(copy);
        } else {
            ShowProblem(QStringLiteral("Héros ouvert ailleurs"), copy + QLatin1Char('.'));
        }
    }
    return true;
}

void HeroFiles::AskForCode() {
    // The dialog stays open on a refused code, with the reason: the code is loaded as it is
    // checked.
    bool loaded = false;
    const QString code = screen_.Questions().CodeToLoad(
        screen_.SheetWindow(), [this, &loaded](const QString& typed) {
            std::optional<std::string> mended;
            const std::string reason = session_.LoadCode(typed.toStdString(), &mended);
            loaded = reason.empty();
            return CodeVerdict{ToQString(reason), ToQString(mended.value_or(""))};
        });
    if (code.isEmpty()) {
        screen_.Tell(QStringLiteral("Aucun code chargé"));
    } else if (loaded) {
        CodeLoaded(code);
    } else {
        LoadCode(code);
    }
}

bool HeroFiles::LoadCode(const QString& code) {
    if (const std::string reason = session_.LoadCode(code.toStdString()); !reason.empty()) {
        ShowProblem(QStringLiteral("Code refusé"),
                    QStringLiteral("Le code « %1 » n'a pas été chargé : %2.")
                        .arg(CutShort(code, 40), ToQString(reason)));
        screen_.Tell(QStringLiteral("Code refusé : %1").arg(ToQString(reason)));
        return false;
    }
    CodeLoaded(code);
    return true;
}

void HeroFiles::StartNext() {
    recent_.StartNext();
    path_.clear();
}

QStringList HeroFiles::TrashKept(const QStringList& paths) {
    QStringList kept;
    for (const QString& path : paths) {
        if (!recent_.MoveToTrash(path)) kept << path;
    }
    screen_.BarsFollow();
    return kept;
}

void HeroFiles::CodeLoaded(const QString& code) {
    // The code holds the hero already: it is kept at its first change.
    Replaced();
    // Said as the program writes codes, not as it was typed.
    const auto written = hero::EncodeCode(session_.Summary());
    screen_.Tell(QStringLiteral("Héros chargé du code %1").arg(written ? ToQString(*written) : code));
}

void HeroFiles::Replaced() {
    StartNext();
    screen_.RedrawRebuiltSheet(SaidOfLoadedHero());
    screen_.BarsFollow();
}

std::string HeroFiles::SaidOfLoadedHero() const {
    const model::FormModel* sheet = session_.Sheet();
    return sheet ? hero::SaidAfterLoad(*sheet, session_.Name()) : std::string();
}

void HeroFiles::ShowProblem(const QString& title, const QString& text) {
    ui::ShowProblem(screen_.SheetWindow(), title, text);
}

}  // namespace ui
