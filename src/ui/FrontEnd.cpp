// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrontEnd.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <optional>

#include "hero/ChangeSaid.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/ReplaySheet.h"
#include "print/PrintActions.h"
#include "ui/HeroFileIo.h"
#include "ui/RollsDialog.h"
#include "ui/HelpWindows.h"
#include "rules/ActionSaid.h"
#include "rules/focus/FocusRule.h"
#include "ui/Text.h"
#include "ui/X11Decorations.h"

namespace ui {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A text from outside cut to `longest` characters, the cut marked.
QString CutShort(const QString& text, qsizetype longest) {
    if (text.size() <= longest) return text;
    QString cut = text.left(longest - 1);
    if (cut.back().isHighSurrogate()) cut.chop(1);
    return cut + QStringLiteral("…");
}

// A message box grows with its text: a path or a code from outside, thousands of characters
// long, would make it taller than the screen and its button unreachable. Each line is cut, and
// so is their number.
QString FitForABox(const QString& text) {
    constexpr qsizetype kLongestLine = 300;
    constexpr qsizetype kMostLines = 20;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kMostLines) {
        lines.resize(kMostLines);
        lines.back() = QStringLiteral("…");
    }
    for (QString& line : lines) line = CutShort(line, kLongestLine);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

FrontEnd::FrontEnd(QString heroFolder)
    : recent_(std::move(heroFolder)), answers_(std::make_unique<QtPlayerQuestions>(recent_.Folder())) {}

FrontEnd::~FrontEnd() {
    for (const QPointer<FormWindow>& w : windows_) delete w.data();
}

void FrontEnd::Start() {
    recent_.ReadAhead();
    program_.Start();
}

void FrontEnd::StartWith(const QString& heroFile) {
    recent_.ReadAhead();
    if (OpenHero(heroFile, false)) return;
    program_.Start();
}

void FrontEnd::StartWithCode(const QString& code) {
    recent_.ReadAhead();
    if (LoadCode(code)) return;
    program_.Start();
}

void FrontEnd::StartFresh() {
    recent_.ReadAhead();
    program_.ShowWindow(model::WindowId::Form2);
    BarsFollow();
}

void FrontEnd::AskToOpen() {
    if (CanRun(SheetCommand::Open)) Run(SheetCommand::Open);
}

FormWindow* FrontEnd::Window(model::WindowId window) {
    const model::FormModel* m = program_.Window(window);
    return m ? WindowOf(*m) : nullptr;
}

bool FrontEnd::OpenFile(const QString& path) { return OpenHero(path, false); }

void FrontEnd::WindowShown(model::FormModel& window) {
    if (FormWindow* shown = WindowOf(window)) {
        shown->show();
        return;
    }
    auto* w = new FormWindow(window, *this);
    windows_.emplace_back(w);
    if (&window == program_.Window(model::WindowId::Form2)) {
        menu_ = new SheetMenu(*w, *this);
        status_ = new SheetStatus(w);
        w->SetBars(&menu_->Bar(), status_);
        status_->FollowControls(*w);
        // A menu entry under the pointer says what it does, as a control says its help.
        const auto follow = [this](QMenu& menu) {
            QObject::connect(&menu, &QMenu::hovered, status_, [this](QAction* action) {
                if (status_) status_->ShowHelp(action->statusTip());
            });
            QObject::connect(&menu, &QMenu::aboutToHide, status_, [this] {
                if (status_) status_->ShowHelp(QString());
            });
        };
        follow(menu_->Menu());
        for (SheetMenuTitle title : {SheetMenuTitle::Hero, SheetMenuTitle::Edit,
                                     SheetMenuTitle::Help}) {
            follow(menu_->BarMenu(title));
        }
        BarsFollow();
    }
    if (window.Window().def->fixedDialog) KeepOnlyTitleAndBorder(*w);
    w->show();
    w->FocusAtOpening();
}

void FrontEnd::WindowUnloaded(model::FormModel& window) {
    // Called from inside the window's own handler: its model is freed right after the click.
    if (FormWindow* w = WindowOf(window)) Discard(*w);
}

void FrontEnd::ShowMessage(std::string_view title, std::string_view text) {
    // The windows show what the handler has done so far while it waits.
    RedrawAll();
    QWidget* parent = nullptr;
    if (const model::FormModel* front = program_.Front()) parent = WindowOf(*front);
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void FrontEnd::ProgramEnded() {
    recent_.Flush();
    for (const QPointer<FormWindow>& w : windows_) {
        if (w) Discard(*w);
    }
    // Leaving a loop that is not running would still mark the thread as quitting, and every
    // later exec() would return at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void FrontEnd::Activate(FormWindow& window, model::ControlId id) {
    model::FormModel* model = window.Model();
    if (!model) return;
    bool recorded = false;
    const rules::BeforeAction before = rules::Before(*model);
    if (model == program_.Front()) recorded = session_.Click(id).recorded;
    if (program_.Ended()) return;
    // A window that the click closed has no focus to give.
    std::optional<model::ControlId> focus;
    std::string said;
    if (window.Model()) {
        focus = rules::focus::FocusAfter(*window.Model(), id);
        said = rules::SaidAfterClick(*window.Model(), before, id);
    }
    RedrawAll(&window, focus, said);
    // The widget acted on shows its record even when the click was refused.
    window.ShowActedOn(id);
    if (recorded) KeepHero();
    BarsFollow();
}

void FrontEnd::CloseRequested(FormWindow& window) {
    if (window.Model() && window.Model() == program_.Front()) program_.CloseFront();
}

void FrontEnd::MenuRequested(FormWindow& window, std::optional<QPoint> at) {
    if (!menu_ || &window != SheetWindow()) return;
    if (at) {
        menu_->Popup(*at);
    } else {
        menu_->PopupAtFocus();
    }
}

bool FrontEnd::CanRun(SheetCommand command) {
    if (program_.Ended() || !session_.Sheet()) return false;
    switch (command) {
        case SheetCommand::Undo: return session_.CanUndo();
        case SheetCommand::Redo: return session_.CanRedo();
        case SheetCommand::NewHero:
            return session_.CanUndo() || session_.CanRedo() || !session_.Name().empty();
        case SheetCommand::Save: return session_.Unsaved() || heroPath_.isEmpty();
        case SheetCommand::CopyCode: return hero::EncodeCode(session_.Summary()).has_value();
        case SheetCommand::RollAttack: return session_.Summary().attack.has_value();
        case SheetCommand::Name:
        case SheetCommand::Notes:
        case SheetCommand::Rolls:
        case SheetCommand::Open:
        case SheetCommand::AllHeroes:
        case SheetCommand::SaveAs:
        case SheetCommand::Print:
        case SheetCommand::ExportPdf:
        case SheetCommand::CopySheet:
        case SheetCommand::LoadCode:
        case SheetCommand::Guide:
        case SheetCommand::Shortcuts:
        case SheetCommand::About: return true;
        case SheetCommand::Quit: return program_.Front() == session_.Sheet();
    }
    return false;
}

void FrontEnd::Run(SheetCommand command) {
    switch (command) {
        case SheetCommand::Undo: {
            const std::size_t undoneBefore = session_.Undone().size();
            if (!session_.Undo()) return;
            const bool action = session_.Undone().size() > undoneBefore;
            StepTold("Annulé", session_.RedoSaid(),
                     action ? hero::SaidAfterUndo(*session_.Sheet(), *session_.Undone().front())
                            : std::string());
            return;
        }
        case SheetCommand::Redo: {
            const std::size_t doneBefore = session_.Done().size();
            if (!session_.Redo()) return;
            const bool action = session_.Done().size() > doneBefore;
            StepTold("Rétabli", session_.UndoSaid(),
                     action ? hero::SaidAfterRedo(*session_.Sheet(), *session_.Done().back())
                            : std::string());
            return;
        }
        case SheetCommand::NewHero:
            if (!session_.New()) return;
            // The hero replaced stays among the recent heroes, in its own file.
            recent_.StartNext();
            heroPath_.clear();
            HeroChanged(hero::SaidAfterNew(*session_.Sheet()));
            Tell(QStringLiteral("Nouveau héros : la fiche est vierge"));
            return;
        case SheetCommand::Open:
            if (const QString path = answers_->OpenPath(SheetWindow()); !path.isEmpty()) {
                OpenHero(path, false);
            } else {
                Tell(QStringLiteral("Aucun héros ouvert"));
            }
            return;
        case SheetCommand::AllHeroes:
            if (!allHeroes_) {
                allHeroes_ = new AllHeroesWindow(SheetWindow(), *this);
                allHeroes_->setAttribute(Qt::WA_DeleteOnClose);
            } else {
                allHeroes_->Reload();
            }
            allHeroes_->show();
            allHeroes_->raise();
            allHeroes_->activateWindow();
            return;
        case SheetCommand::Save: Save(false); return;
        case SheetCommand::SaveAs: Save(true); return;
        case SheetCommand::Print:
            print::ShowPreview(SheetWindow(), session_.Summary(), session_.Name(),
                               session_.Notes());
            Tell(QStringLiteral("Aperçu de la page fermé"));
            return;
        case SheetCommand::ExportPdf:
            Tell(print::ExportPdfWithDialog(SheetWindow(), session_.Summary(), session_.Name(),
                                            StartFolder(), session_.Notes())
                     ? QStringLiteral("Page du héros exportée en PDF")
                     : QStringLiteral("Aucun PDF écrit"));
            return;
        case SheetCommand::CopySheet:
            print::CopySheet(session_.Summary(), session_.Name(), session_.Notes());
            Tell(QStringLiteral("Fiche copiée"));
            return;
        case SheetCommand::CopyCode:
            if (const auto code = hero::EncodeCode(session_.Summary())) {
                QGuiApplication::clipboard()->setText(ToQString(*code));
                Tell(QStringLiteral("Code copié : %1").arg(ToQString(*code)));
            }
            return;
        case SheetCommand::LoadCode: {
            // The dialog stays open on a refused code, with the reason: the code is loaded as
            // it is checked.
            bool loaded = false;
            const QString code =
                answers_->CodeToLoad(SheetWindow(), [this, &loaded](const QString& typed) {
                    const std::string reason = session_.LoadCode(typed.toStdString());
                    loaded = reason.empty();
                    return ToQString(reason);
                });
            if (code.isEmpty()) {
                Tell(QStringLiteral("Aucun code chargé"));
            } else if (loaded) {
                CodeLoaded(code);
            } else {
                LoadCode(code);
            }
            return;
        }
        case SheetCommand::Quit:
            // What "QUITTER" does, at once, whatever the sheet is waiting for.
            program_.CloseFront();
            return;
        case SheetCommand::Guide:
        case SheetCommand::Shortcuts:
        case SheetCommand::About: ShowHelpWindow(command); return;
        case SheetCommand::Name: GiveName(); return;
        case SheetCommand::Notes: GiveNotes(); return;
        case SheetCommand::RollAttack: RollAttack(); return;
        case SheetCommand::Rolls: ShowRolls(SheetWindow(), rolls_); return;
    }
}

// The status bar says the step by its words; the focused control says what now stands of a
// sheet's action (`said`), or the same words for the player's own words on the hero.
void FrontEnd::StepTold(std::string_view verb, std::string_view what, const std::string& said) {
    const std::string told = std::string(verb) + " : " + std::string(what);
    HeroChanged(said.empty() ? told : said);
    Tell(ToQString(told));
}

void FrontEnd::GiveName() {
    const auto name = answers_->NameToGive(SheetWindow(), ToQString(session_.Name()));
    if (!name || *name == session_.Name()) {
        Tell(QStringLiteral("Nom du héros inchangé"));
        return;
    }
    session_.SetName(*name);
    const QString said = name->empty() ? QStringLiteral("Le héros n'a plus de nom")
                                       : QStringLiteral("Nom du héros : %1").arg(ToQString(*name));
    HeroChanged(said.toStdString());
    Tell(said);
}

void FrontEnd::GiveNotes() {
    const auto notes = answers_->NotesToGive(SheetWindow(), ToQString(session_.Notes()));
    if (!notes || *notes == session_.Notes()) {
        Tell(QStringLiteral("Notes du héros inchangées"));
        return;
    }
    session_.SetNotes(*notes);
    const QString said = notes->empty() ? QStringLiteral("Notes du héros effacées")
                                        : QStringLiteral("Notes du héros changées");
    HeroChanged(said.toStdString());
    Tell(said);
}

// A roll changes nothing of the hero: no step of its history, nothing kept, nothing redrawn.
void FrontEnd::RollAttack() {
    const auto dice = session_.Summary().attack;
    if (!dice) return;
    hero::AttackRoll roll = roller_.Roll(*dice);
    const QString said = ToQString(hero::RollText(roll));
    rolls_.Add(std::move(roll), hero::RollLog::Clock::now());
    Tell(said);
}

void FrontEnd::Tell(const QString& what) {
    if (status_) status_->Tell(what);
}

void FrontEnd::BarsFollow() {
    if (menu_) menu_->Refresh();
    if (!status_ || !session_.Sheet()) return;
    const hero::HeroSummary summary = session_.Summary();
    const QString who = session_.Name().empty() ? ToQString(summary.raceCaption)
                                                : ToQString(session_.Name());
    // A hero without a file of its own is kept among the recent heroes only.
    QString kept = QStringLiteral("non enregistré");
    if (!heroPath_.isEmpty()) {
        kept = session_.Unsaved() ? QStringLiteral("modifié") : QStringLiteral("enregistré");
    } else if (session_.Done().empty()) {
        kept = QStringLiteral("fiche vierge");
    }
    status_->ShowHero(who, kept, summary.finished);
}

std::vector<RecentHero> FrontEnd::RecentList() { return recent_.List(); }

void FrontEnd::OpenRecent(const QString& path) { OpenHero(path, true); }

std::vector<RecentHero> FrontEnd::KeptHeroes() { return recent_.All(); }

void FrontEnd::OpenKept(const QString& path) { OpenHero(path, true); }

void FrontEnd::ExportKept(const QString& path) {
    std::string bytes;
    hero::ReplaySheet replay;
    hero::HeroRead read;
    QString reason = ReadWhole(path, bytes);
    if (reason.isEmpty()) reason = ToQString(hero::ReadHeroFile(bytes, replay, read));
    if (!reason.isEmpty()) {
        ShowProblem(QStringLiteral("Export impossible"),
                    QStringLiteral("Le héros « %1 » n'a pas pu être lu : %2.")
                        .arg(Shown(path), reason));
        return;
    }
    print::ExportPdfWithDialog(allHeroes_ ? static_cast<QWidget*>(allHeroes_) : SheetWindow(),
                               hero::Summarise(replay.Model()), read.name, StartFolder(),
                               read.notes);
}

// Every hero is read and checked first, as the command line does: one refused, and no PDF.
void FrontEnd::PrintPartyKept(const QStringList& paths) {
    QWidget* parent = allHeroes_ ? static_cast<QWidget*>(allHeroes_) : SheetWindow();
    std::vector<hero::SheetContent> party;
    QStringList refused;
    for (const QString& path : paths) {
        std::string bytes;
        hero::ReplaySheet replay;
        hero::HeroRead read;
        QString reason = ReadWhole(path, bytes);
        if (reason.isEmpty()) reason = ToQString(hero::ReadHeroFile(bytes, replay, read));
        if (!reason.isEmpty()) {
            refused << QStringLiteral("«\u00a0%1\u00a0»\u00a0: %2").arg(Shown(path), reason);
            continue;
        }
        party.push_back(hero::SheetContentOf(hero::Summarise(replay.Model()), read.name, read.notes));
    }
    if (!refused.isEmpty()) {
        ShowProblem(QStringLiteral("Imprimer le groupe"),
                    QStringLiteral("Le groupe n'est pas imprimé, ces héros n'ont pas pu être "
                                   "lus\u00a0:\n%1")
                        .arg(refused.join(QLatin1Char('\n'))));
        return;
    }
    if (party.empty()) return;
    Tell(print::ExportPartyWithDialog(parent, party, StartFolder())
             ? QStringLiteral("Fiche de groupe exportée en PDF")
             : QStringLiteral("Aucun PDF écrit"));
}

QStringList FrontEnd::TrashKept(const QStringList& paths) {
    QStringList kept;
    for (const QString& path : paths) {
        if (!recent_.MoveToTrash(path)) kept << path;
    }
    if (menu_) menu_->Refresh();
    return kept;
}

FormWindow* FrontEnd::WindowOf(const model::FormModel& model) {
    for (const QPointer<FormWindow>& w : windows_) {
        if (w && w->Model() == &model) return w;
    }
    return nullptr;
}

FormWindow* FrontEnd::SheetWindow() { return Window(model::WindowId::Form2); }

void FrontEnd::RedrawAll(FormWindow* acted, std::optional<model::ControlId> focus,
                         const std::string& said) {
    std::erase_if(windows_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
    for (const QPointer<FormWindow>& w : windows_) {
        if (w == acted) {
            w->RedrawAfterAction(focus, said);
        } else {
            w->Redraw();
        }
    }
}

void FrontEnd::RedrawRebuiltSheet(const std::string& said) {
    // The records were all put back under the focus (undo, redo, a hero opened or loaded): the
    // focus stays in the play, as after a click.
    FormWindow* sheet = SheetWindow();
    const std::optional<model::ControlId> focus =
        sheet && sheet->Model()
            ? rules::focus::FocusAfterRebuild(*sheet->Model(), sheet->FocusedControl())
            : std::nullopt;
    RedrawAll(sheet, focus, said);
}

std::string FrontEnd::SaidOfLoadedHero() {
    const model::FormModel* sheet = session_.Sheet();
    return sheet ? hero::SaidAfterLoad(*sheet, session_.Name()) : std::string();
}

void FrontEnd::HeroChanged(const std::string& said) {
    RedrawRebuiltSheet(said);
    KeepHero();
    BarsFollow();
}

void FrontEnd::KeepHero(const std::string* text) {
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
                    .arg(Shown(recent_.Folder()), reason));
}

void FrontEnd::Save(bool askPath) {
    FormWindow* sheet = SheetWindow();
    if (!sheet) return;
    QString path = heroPath_;
    if (askPath || path.isEmpty()) {
        // The name alone: a hero named "../w/x" must not lead the dialog out of its folder.
        const QString plain = QFileInfo(ToQString(session_.Name())).fileName();
        const QString suggested =
            plain.isEmpty() ? QString() : plain + ToQString(hero::kFileSuffix);
        path = answers_->SavePath(sheet, suggested);
        if (path.isEmpty()) {
            Tell(QStringLiteral("Héros non enregistré"));
            return;
        }
    }
    const std::string name = session_.NameForSave(path.toStdString());
    const std::string text = session_.FileText(name);
    if (const QString reason = WriteWhole(path, text); !reason.isEmpty()) {
        ShowProblem(QStringLiteral("Enregistrement impossible"),
                    QStringLiteral("Le héros n'a pas pu être enregistré dans « %1 » : %2.\n\n"
                                   "Il n'est toujours pas enregistré.")
                        .arg(Shown(path), reason));
        Tell(QStringLiteral("Héros non enregistré : %1").arg(reason));
        return;
    }
    session_.MarkSaved(name);
    heroPath_ = path;
    // The hero in progress now bears its name among the recent heroes too, in the same text.
    KeepHero(&text);
    BarsFollow();
    Tell(QStringLiteral("Héros enregistré dans « %1 »").arg(QFileInfo(path).fileName()));
}

bool FrontEnd::OpenHero(const QString& path, bool fromRecent) {
    // The file may be one of the recent heroes whose newest state is still on its way.
    recent_.Flush();
    std::string bytes;
    QString reason = ReadWhole(path, bytes);
    if (reason.isEmpty()) reason = ToQString(session_.Open(bytes));
    if (!reason.isEmpty()) {
        ShowProblem(QStringLiteral("Ouverture impossible"),
                    QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : %2.")
                        .arg(Shown(path), reason));
        Tell(QStringLiteral("Héros non ouvert : %1").arg(reason));
        return false;
    }
    bool own = true;
    if (fromRecent || recent_.IsKeptFile(path)) {
        // A kept hero goes on in its own file, unless another program has it open: then in a
        // copy of its own, and the player is told.
        own = recent_.ContinueIn(path);
        heroPath_.clear();
        RedrawRebuiltSheet(SaidOfLoadedHero());
        BarsFollow();
    } else {
        HeroReplaced();
        heroPath_ = path;
        BarsFollow();
    }
    // A recent hero's file is named by the program, not by the player.
    Tell(fromRecent ? QStringLiteral("Héros récent rouvert")
                    : QStringLiteral("Héros ouvert : « %1 »").arg(QFileInfo(path).fileName()));
    if (!own) {
        // Said after the opening, which it qualifies; a box when there is no bar to say it.
        const QString copy = QStringLiteral(
            "Ce héros est ouvert dans un autre Veldranox : vous travaillez sur une copie, "
            "gardée à part ; l'original n'est pas touché");
        if (status_) {
            Tell(copy);
        } else {
            ShowProblem(QStringLiteral("Héros ouvert ailleurs"), copy + QLatin1Char('.'));
        }
    }
    return true;
}

bool FrontEnd::LoadCode(const QString& code) {
    if (const std::string reason = session_.LoadCode(code.toStdString()); !reason.empty()) {
        ShowProblem(QStringLiteral("Code refusé"),
                    QStringLiteral("Le code « %1 » n'a pas été chargé : %2.")
                        .arg(CutShort(code, 40), ToQString(reason)));
        Tell(QStringLiteral("Code refusé : %1").arg(ToQString(reason)));
        return false;
    }
    CodeLoaded(code);
    return true;
}

void FrontEnd::CodeLoaded(const QString& code) {
    // The code holds the hero already: it is kept at its first change.
    HeroReplaced();
    Tell(QStringLiteral("Héros chargé du code %1").arg(code));
}

void FrontEnd::HeroReplaced() {
    recent_.StartNext();
    heroPath_.clear();
    RedrawRebuiltSheet(SaidOfLoadedHero());
    BarsFollow();
}

void FrontEnd::ShowHelpWindow(SheetCommand command) {
    FormWindow* sheet = SheetWindow();
    switch (command) {
        case SheetCommand::Guide: ShowGuide(sheet); return;
        case SheetCommand::Shortcuts: ShowShortcuts(sheet); return;
        default: ShowAbout(sheet); return;
    }
}

void FrontEnd::ShowProblem(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, FitForABox(text), QMessageBox::Ok, SheetWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void FrontEnd::Discard(FormWindow& window) {
    window.Detach();
    window.hide();
    window.deleteLater();
}

}  // namespace ui
