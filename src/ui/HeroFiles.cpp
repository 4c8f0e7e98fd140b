// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroFiles.h"

#include <QFileInfo>
#include <optional>
#include <string>

#include "hero/ChangeSaid.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/PlayerWords.h"
#include "hero/WorthKeeping.h"
#include "ui/FormWindow.h"
#include "ui/HeroFileIo.h"
#include "ui/PlayerQuestions.h"
#include "ui/ProblemBox.h"
#include "ui/SameHeroInFile.h"
#include "ui/Text.h"

namespace ui {

HeroFiles::HeroFiles(QString heroFolder, hero::HeroSession& session, SheetScreen& screen,
                     HeroPage& page)
    : session_(session),
      screen_(screen),
      page_(page),
      recent_(std::move(heroFolder)),
      hold_(QFileInfo(recent_.Folder()).absolutePath() + QStringLiteral("/verrous")) {
    // A write that fails is told at once, on the windows' thread, not at the next change; the
    // call is dropped if the files are gone meanwhile.
    recent_.OnKeepFailure([watch = keepWatch_.get(), this] {
        QMetaObject::invokeMethod(
            watch, [this] { TellKeepProblem(recent_.TakeKeepError()); }, Qt::QueuedConnection);
    });
}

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
    // A fresh sheet holds nothing to keep, nor does a race picked alone, until the hero has a
    // file; a hero undone to a fresh sheet stays as it was last kept, with what can be redone.
    // A name or notes are the player's words, kept with or without an action.
    const bool words = !session_.Name().empty() || !session_.Notes().empty();
    if (session_.Done().empty() && (!words || session_.CanRedo())) return;
    if (recent_.Current().isEmpty() &&
        !hero::WorthKeeping(session_.Done(), session_.Name(), session_.Notes())) {
        return;
    }
    TellKeepProblem(text ? recent_.Keep(*text, path_)
                         : recent_.Keep(session_.Snapshot(session_.Name()), path_));
}

void HeroFiles::Ended() {
    recent_.Flush();
    // The last change may not have been kept: the player hears it before the windows go.
    TellKeepProblem(recent_.TakeKeepError());
}

void HeroFiles::TellKeepProblem(const QString& reason) {
    // Said once: a box after every click would stop the player from going on at all.
    if (reason.isEmpty() || keepFailed_) return;
    keepFailed_ = true;
    ShowProblem(QStringLiteral("Héros en cours"),
                QStringLiteral("Le héros en cours ne peut pas être gardé dans « %1 » : %2.\n\n"
                               "Enregistrez-le pour ne pas le perdre.")
                    .arg(ShownPath(recent_.Folder()), reason));
}

bool HeroFiles::MayLetGo(HeroLeaving leaving) {
    if (!session_.Sheet()) return true;
    const auto saved = [this] { return !path_.isEmpty() && !session_.Unsaved(); };
    if (saved() || !recent_.InProgressUnkept()) return true;
    // The question says it all: the box that the keeping failed would only say it again.
    keepFailed_ = true;
    switch (screen_.Questions().UnkeptHeroToLeave(screen_.SheetWindow(), leaving)) {
        case UnkeptHeroAnswer::SaveAs: Save(true); return saved();
        case UnkeptHeroAnswer::LetGo: return true;
        case UnkeptHeroAnswer::Stay: break;
    }
    return false;
}

void HeroFiles::Save(bool askPath) {
    FormWindow* sheet = screen_.SheetWindow();
    if (!sheet) return;
    QString path = path_;
    if (askPath || path.isEmpty()) {
        // The name alone, and only what prints of it: a hero named "../w/x" must not lead the
        // dialog out of its folder, nor a NUL cut the name the dialog checks for replacing.
        const QString plain = ToQString(hero::FileStemOf(session_.Name()));
        const QString suggested = plain.isEmpty() ? QString()
                                                  : plain + ToQString(hero::kFileSuffix);
        path = screen_.Questions().SavePath(sheet, suggested);
        if (path.isEmpty()) {
            screen_.Tell(QStringLiteral("Héros non enregistré"));
            return;
        }
    }
    const std::string name = session_.NameForSave(path.toStdString());
    const std::string text = session_.FileText(name);
    // A file another program works on is its own: each save would replace the other's.
    const QString reason = hold_.HeldElsewhere(path)
                               ? QStringLiteral("ce fichier est ouvert dans un autre Veldranox")
                               : WriteWhole(path, text);
    if (!reason.isEmpty()) {
        ShowProblem(QStringLiteral("Enregistrement impossible"),
                    QStringLiteral("Le héros n'a pas pu être enregistré dans « %1 » : %2.\n\n"
                                   "Il n'est toujours pas enregistré.")
                        .arg(ShownPath(path), reason));
        screen_.Tell(QStringLiteral("Héros non enregistré : %1").arg(reason));
        return;
    }
    session_.MarkSaved(name);
    BindTo(path);
    // The hero in progress now bears its name among the recent heroes too, in the same text.
    Keep(&text);
    screen_.BarsFollow();
    screen_.Tell(QStringLiteral("Héros enregistré dans « %1 »").arg(QFileInfo(path).fileName()));
}

void HeroFiles::AskToOpen() {
    if (const QString path = screen_.Questions().OpenPath(screen_.SheetWindow()); !path.isEmpty()) {
        Open(FoundPath(path), false);
    } else {
        screen_.Tell(QStringLiteral("Aucun héros ouvert"));
    }
}

bool HeroFiles::Open(const QString& path, bool fromRecent) {
    // The file may be one of the recent heroes whose newest state is still on its way.
    recent_.Flush();
    std::string bytes;
    QString reason = ReadWhole(path, bytes);
    if (reason.isEmpty() && !MayLetGo(HeroLeaving::Replace)) {
        screen_.Tell(QStringLiteral("Aucun héros ouvert"));
        return false;
    }
    if (reason.isEmpty()) reason = ToQString(session_.Open(bytes));
    if (!reason.isEmpty()) {
        ShowProblem(QStringLiteral("Ouverture impossible"),
                    QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : %2.")
                        .arg(ShownPath(path), reason));
        screen_.Tell(QStringLiteral("Héros non ouvert : %1").arg(reason));
        return false;
    }
    bool own = true;
    // The program's own by its mark, not by where the player found it.
    if (recent_.IsKeptFile(path)) {
        // A kept hero goes on in its own file, unless another program has it open: then in a
        // copy of its own, and the player is told.
        own = recent_.ContinueIn(path);
        // Bound again to the file it was last saved to or opened from: saved while that file
        // still holds it.
        own = BindTo(RecentHeroes::RememberedFile(bytes)) && own;
        if (!path_.isEmpty() && !SameHeroInFile(path_, session_)) session_.MarkUnsaved();
        screen_.RedrawRebuiltSheet(SaidOfLoadedHero());
        screen_.BarsFollow();
    } else {
        Replaced();
        // One program per file: the second to open it works on a copy, saved under another name.
        own = BindTo(path);
        screen_.BarsFollow();
    }
    // A copy is saved nowhere.
    if (!own && path_.isEmpty()) session_.MarkUnsaved();
    // A recent hero's file is named by the program, not by the player.
    QString opened = fromRecent
                         ? QStringLiteral("Héros récent rouvert")
                         : QStringLiteral("Héros ouvert : « %1 »").arg(QFileInfo(path).fileName());
    if (const std::string mended = hero::CleanedSaid(session_.OpenedCleaned()); !mended.empty()) {
        opened += QStringLiteral(" ; ") + ToQString(mended);
    }
    screen_.Tell(opened);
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
    if (!MayLetGo(HeroLeaving::Replace)) {
        screen_.Tell(QStringLiteral("Aucun code chargé"));
        return;
    }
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
    BindTo({});
}

void HeroFiles::RememberReplaced() {
    replacedKept_ = recent_.Current();
    replacedPath_ = path_;
}

void HeroFiles::BroughtBack() {
    if (!replacedKept_.isEmpty()) recent_.ContinueIn(replacedKept_);
    BindTo(replacedPath_);
}

bool HeroFiles::BindTo(const QString& path) {
    if (!path.isEmpty() && hold_.Take(path)) {
        path_ = path;
        return true;
    }
    hold_.Release();
    path_.clear();
    return path.isEmpty();
}

std::vector<RecentHero> HeroFiles::RecentList() {
    std::vector<RecentHero> heroes = recent_.List();
    TellTrashed(false);
    return heroes;
}

std::vector<RecentHero> HeroFiles::KeptHeroes() {
    std::vector<RecentHero> heroes = recent_.All();
    TellTrashed(false);
    return heroes;
}

QStringList HeroFiles::TrashKept(const QStringList& paths) {
    QStringList kept;
    for (const QString& path : paths) {
        if (!recent_.MoveToTrash(path)) kept << path;
    }
    TellTrashed(true);
    screen_.BarsFollow();
    return kept;
}

void HeroFiles::TellTrashed(bool byThePlayer) {
    std::vector<Trashed> trashed = recent_.TakeTrashed();
    if (trashed.empty()) return;
    const QString one = trashed.size() == 1 ? trashed.front().who : QString();
    if (byThePlayer) {
        screen_.Tell(one.isEmpty()
                         ? QStringLiteral("%1 héros mis à la corbeille").arg(trashed.size())
                         : QStringLiteral("« %1 » mis à la corbeille").arg(one));
        trashedLast_ = std::move(trashed);
    } else {
        // Copies of a newer kept hero: nothing of the player's went, nothing to put back.
        screen_.Tell(
            one.isEmpty()
                ? QStringLiteral("%1 copies de héros mises à la corbeille").arg(trashed.size())
                : QStringLiteral("Copie de « %1 » mise à la corbeille").arg(one));
    }
}

void HeroFiles::RestoreKept() {
    int back = 0;
    QString one;
    for (const Trashed& t : trashedLast_) {
        if (PutBack(t)) {
            recent_.PutBackHere(t.original);
            ++back;
            one = t.who;
        }
    }
    const std::size_t asked = trashedLast_.size();
    trashedLast_.clear();
    screen_.BarsFollow();
    if (back == 0) {
        screen_.Tell(QStringLiteral(
            "Aucun héros rétabli : leur place est prise, ou ils ne sont plus dans la corbeille"));
    } else if (asked == 1) {
        screen_.Tell(QStringLiteral("« %1 » rétabli parmi les héros").arg(one));
    } else {
        screen_.Tell(QStringLiteral("%1 héros rétablis sur %2").arg(back).arg(asked));
    }
}

void HeroFiles::CodeLoaded(const QString& code) {
    // The code holds the hero already: it is kept at its first change.
    Replaced();
    // Said as the program writes codes, not as it was typed.
    const auto written = hero::EncodeCode(session_.Summary());
    screen_.Tell(
        QStringLiteral("Héros chargé du code %1").arg(written ? ToQString(*written) : code));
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
