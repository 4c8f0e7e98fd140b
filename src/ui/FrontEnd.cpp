// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrontEnd.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <optional>

#include "forms/SheetControls.h"
#include "rules/ActionSaid.h"
#include "rules/focus/FocusRule.h"
#include "ui/Text.h"
#include "ui/X11Decorations.h"

namespace ui {

FrontEnd::FrontEnd(QString heroFolder)
    : files_(std::move(heroFolder), session_, *this, page_),
      answers_(std::make_unique<QtPlayerQuestions>(files_.Recent().Folder())) {}

FrontEnd::~FrontEnd() {
    for (const QPointer<FormWindow>& w : windows_) delete w.data();
}

void FrontEnd::Start() {
    files_.Recent().ReadAhead();
    program_.Start();
}

void FrontEnd::StartWith(const QString& heroFile) {
    files_.Recent().ReadAhead();
    if (files_.Open(heroFile, false)) return;
    program_.Start();
}

void FrontEnd::StartWithCode(const QString& code) {
    files_.Recent().ReadAhead();
    if (files_.LoadCode(code)) return;
    program_.Start();
}

void FrontEnd::StartFresh() {
    files_.Recent().ReadAhead();
    program_.ShowWindow(model::WindowId::Form2);
    BarsFollow();
}

void FrontEnd::AskToOpen() {
    if (commands_.CanRun(SheetCommand::Open)) commands_.Run(SheetCommand::Open);
}

FormWindow* FrontEnd::Window(model::WindowId window) {
    const model::FormModel* m = program_.Window(window);
    return m ? WindowOf(*m) : nullptr;
}

void FrontEnd::WindowShown(model::FormModel& window) {
    if (FormWindow* shown = WindowOf(window)) {
        shown->show();
        return;
    }
    auto* w = new FormWindow(window, *this);
    windows_.emplace_back(w);
    if (&window == program_.Window(model::WindowId::Form2)) {
        menu_ = new SheetMenu(*w, commands_);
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
        for (SheetMenuTitle title :
             {SheetMenuTitle::Hero, SheetMenuTitle::Edit, SheetMenuTitle::Help}) {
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
    files_.Ended();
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
    // "QUITTER" asks first, as the menu's "Quitter" does, when the hero would be lost.
    if (model == session_.Sheet() && id == forms::form2::controls::kQuit &&
        model->AcceptsClick(id) && !files_.MayLetGo(HeroLeaving::Quit)) {
        return;
    }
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
    if (recorded) files_.Keep();
    BarsFollow();
}

void FrontEnd::CloseRequested(FormWindow& window) {
    if (!window.Model() || window.Model() != program_.Front()) return;
    if (&window == SheetWindow() && !window.Model()->HandlerRunning() &&
        !files_.MayLetGo(HeroLeaving::Quit)) {
        return;
    }
    program_.CloseFront();
}

void FrontEnd::MenuRequested(FormWindow& window, std::optional<QPoint> at) {
    if (!menu_ || &window != SheetWindow()) return;
    if (at) {
        menu_->Popup(*at);
    } else {
        menu_->PopupAtFocus();
    }
}

void FrontEnd::Tell(const QString& what) {
    if (tellInPlay_ && play_) {
        play_->Tell(what);
    } else if (status_) {
        status_->Tell(what);
    }
}

void FrontEnd::BarsFollow() {
    if (menu_) menu_->Refresh();
    if (play_) play_->Refresh();
    if (!status_ || !session_.Sheet()) return;
    const hero::HeroSummary summary = session_.Summary();
    const QString who = session_.Name().empty() ? ToQString(summary.raceCaption)
                                                : ToQString(session_.Name());
    status_->ShowHero(who, files_.KeptWord(), summary.finished);
}

void FrontEnd::ShowAllHeroes() {
    if (!allHeroes_) {
        allHeroes_ = new AllHeroesWindow(SheetWindow(), files_);
        allHeroes_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        allHeroes_->Reload();
    }
    allHeroes_->show();
    allHeroes_->raise();
    allHeroes_->activateWindow();
}

QWidget* FrontEnd::KeptHeroesParent() {
    return allHeroes_ ? static_cast<QWidget*>(allHeroes_) : SheetWindow();
}

FormWindow* FrontEnd::WindowOf(const model::FormModel& model) {
    for (const QPointer<FormWindow>& w : windows_) {
        if (w && w->Model() == &model) return w;
    }
    return nullptr;
}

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

void FrontEnd::Discard(FormWindow& window) {
    window.Detach();
    window.hide();
    window.deleteLater();
}

}  // namespace ui
