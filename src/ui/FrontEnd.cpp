// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrontEnd.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <optional>

#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "print/PrintActions.h"
#include "ui/HeroFileIo.h"
#include "rules/focus/FocusRule.h"
#include "ui/Text.h"
#include "ui/X11Decorations.h"

namespace ui {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Where the focus can go before the redraw it goes first: a control put out of reach while it
// holds the focus would make Qt pass it on to the next one in its chain, "QUITTER" at the end.
void FocusBeforeRedraw(FormWindow& window, std::optional<model::ControlId> focus) {
    if (!focus) return;
    if (QWidget* w = window.ControlWidget(*focus); w && w->isVisible() && w->isEnabled()) {
        window.FocusOn(*focus);
    }
}

}  // namespace

FrontEnd::FrontEnd(QString heroFolder)
    : recent_(std::move(heroFolder)), answers_(std::make_unique<QtPlayerQuestions>(recent_.Folder())) {}

FrontEnd::~FrontEnd() {
    for (const QPointer<FormWindow>& w : windows_) delete w.data();
}

void FrontEnd::Start() {
    recent_.Prune();
    program_.Start();
}

void FrontEnd::StartWith(const QString& heroFile) {
    recent_.Prune();
    if (OpenHero(heroFile, false)) return;
    program_.Start();
}

void FrontEnd::StartWithCode(const QString& code) {
    recent_.Prune();
    if (LoadCode(code)) return;
    program_.Start();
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
    if (&window == program_.Window(model::WindowId::Form2)) menu_ = new SheetMenu(*w, *this);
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
    if (model == program_.Front()) recorded = session_.Click(id).recorded;
    if (program_.Ended()) return;
    // A window that the click closed has no focus to give.
    const std::optional<model::ControlId> focus =
        window.Model() ? rules::focus::FocusAfter(*window.Model(), id) : std::nullopt;
    FocusBeforeRedraw(window, focus);
    RedrawAll();
    // The widget acted on shows its record even when the click was refused.
    window.ShowActedOn(id);
    if (focus) window.FocusOn(*focus);
    if (recorded) KeepHero();
    if (menu_) menu_->Refresh();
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
        case SheetCommand::Open:
        case SheetCommand::SaveAs:
        case SheetCommand::Print:
        case SheetCommand::ExportPdf:
        case SheetCommand::CopySheet:
        case SheetCommand::LoadCode: return true;
    }
    return false;
}

void FrontEnd::Run(SheetCommand command) {
    switch (command) {
        case SheetCommand::Undo:
            if (session_.Undo()) HeroChanged();
            return;
        case SheetCommand::Redo:
            if (session_.Redo()) HeroChanged();
            return;
        case SheetCommand::NewHero:
            if (!session_.New()) return;
            // The hero replaced stays among the recent heroes, in its own file.
            recent_.StartNext();
            heroPath_.clear();
            HeroChanged();
            return;
        case SheetCommand::Open:
            if (const QString path = answers_->OpenPath(SheetWindow()); !path.isEmpty()) {
                OpenHero(path, false);
            }
            return;
        case SheetCommand::Save: Save(false); return;
        case SheetCommand::SaveAs: Save(true); return;
        case SheetCommand::Print:
            print::ShowPreview(SheetWindow(), session_.Summary(), session_.Name());
            return;
        case SheetCommand::ExportPdf:
            print::ExportPdfWithDialog(SheetWindow(), session_.Summary(), session_.Name(),
                                       StartFolder());
            return;
        case SheetCommand::CopySheet:
            print::CopySheet(session_.Summary(), session_.Name());
            return;
        case SheetCommand::CopyCode:
            if (const auto code = hero::EncodeCode(session_.Summary())) {
                QGuiApplication::clipboard()->setText(ToQString(*code));
            }
            return;
        case SheetCommand::LoadCode:
            if (const QString code = answers_->CodeToLoad(SheetWindow()); !code.isEmpty()) {
                LoadCode(code);
            }
            return;
    }
}

std::vector<RecentHero> FrontEnd::RecentList() { return recent_.List(); }

void FrontEnd::OpenRecent(const QString& path) { OpenHero(path, true); }

FormWindow* FrontEnd::WindowOf(const model::FormModel& model) {
    for (const QPointer<FormWindow>& w : windows_) {
        if (w && w->Model() == &model) return w;
    }
    return nullptr;
}

FormWindow* FrontEnd::SheetWindow() { return Window(model::WindowId::Form2); }

void FrontEnd::RedrawAll() {
    std::erase_if(windows_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
    for (const QPointer<FormWindow>& w : windows_) w->Redraw();
}

void FrontEnd::RedrawRebuiltSheet() {
    // The records were all put back under the focus (undo, redo, a hero opened or loaded): the
    // focus stays in the play, as after a click.
    FormWindow* sheet = SheetWindow();
    const std::optional<model::ControlId> focus =
        sheet && sheet->Model()
            ? rules::focus::FocusAfterRebuild(*sheet->Model(), sheet->FocusedControl())
            : std::nullopt;
    if (sheet) FocusBeforeRedraw(*sheet, focus);
    RedrawAll();
    if (focus) sheet->FocusOn(*focus);
}

void FrontEnd::HeroChanged() {
    RedrawRebuiltSheet();
    KeepHero();
    if (menu_) menu_->Refresh();
}

void FrontEnd::KeepHero() {
    if (!session_.Sheet()) return;
    if (session_.Done().empty()) {
        recent_.Drop();
        return;
    }
    const QString reason = recent_.Keep(session_.FileText(session_.Name()));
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
        const QString suggested =
            session_.Name().empty() ? QString()
                                    : ToQString(session_.Name()) + ToQString(hero::kFileSuffix);
        path = answers_->SavePath(sheet, suggested);
        if (path.isEmpty()) return;
    }
    const std::string name = session_.NameForSave(path.toStdString());
    if (const QString reason = WriteWhole(path, session_.FileText(name)); !reason.isEmpty()) {
        ShowProblem(QStringLiteral("Enregistrement impossible"),
                    QStringLiteral("Le héros n'a pas pu être enregistré dans « %1 » : %2.\n\n"
                                   "Il n'est toujours pas enregistré.")
                        .arg(Shown(path), reason));
        return;
    }
    session_.MarkSaved(name);
    heroPath_ = path;
    // The hero in progress now bears its name among the recent heroes too.
    KeepHero();
    if (menu_) menu_->Refresh();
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
        return false;
    }
    if (fromRecent) {
        // A recent hero goes on in its own file.
        recent_.ContinueIn(path);
        heroPath_.clear();
        RedrawRebuiltSheet();
        if (menu_) menu_->Refresh();
    } else {
        HeroReplaced();
        heroPath_ = path;
    }
    return true;
}

bool FrontEnd::LoadCode(const QString& code) {
    if (const std::string reason = session_.LoadCode(code.toStdString()); !reason.empty()) {
        ShowProblem(QStringLiteral("Code refusé"),
                    QStringLiteral("Le code « %1 » n'a pas été chargé : %2.")
                        .arg(code, ToQString(reason)));
        return false;
    }
    HeroReplaced();
    // A code is saved nowhere: its hero is kept at once, as after any change.
    KeepHero();
    return true;
}

void FrontEnd::HeroReplaced() {
    recent_.StartNext();
    heroPath_.clear();
    RedrawRebuiltSheet();
    if (menu_) menu_->Refresh();
}

void FrontEnd::ShowProblem(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, SheetWindow());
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
