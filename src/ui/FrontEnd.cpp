#include "ui/FrontEnd.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <optional>

#include "rules/focus/FocusRule.h"
#include "ui/Text.h"
#include "ui/X11Decorations.h"

namespace ui {

FrontEnd::FrontEnd() = default;

FrontEnd::~FrontEnd() {
    for (const QPointer<FormWindow>& w : windows_) delete w.data();
}

void FrontEnd::Start() {
    program_.Start();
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
    if (model == program_.Front()) program_.Click(id);
    if (program_.Ended()) return;
    // A window that the click closed has no focus to give.
    const std::optional<model::ControlId> focus =
        window.Model() ? rules::focus::FocusAfter(*window.Model(), id) : std::nullopt;
    // Where the focus can go before the redraw it goes first: a control put out of reach
    // while it holds the focus would make Qt pass it on to the next one in the chain.
    if (focus) {
        if (QWidget* w = window.ControlWidget(*focus); w && w->isVisible() && w->isEnabled()) {
            window.FocusOn(*focus);
        }
    }
    RedrawAll();
    // The widget acted on shows its record even when the click was refused.
    window.ShowActedOn(id);
    if (focus) window.FocusOn(*focus);
}

void FrontEnd::CloseRequested(FormWindow& window) {
    if (window.Model() && window.Model() == program_.Front()) program_.CloseFront();
}

FormWindow* FrontEnd::WindowOf(const model::FormModel& model) {
    for (const QPointer<FormWindow>& w : windows_) {
        if (w && w->Model() == &model) return w;
    }
    return nullptr;
}

void FrontEnd::RedrawAll() {
    std::erase_if(windows_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
    for (const QPointer<FormWindow>& w : windows_) w->Redraw();
}

void FrontEnd::Discard(FormWindow& window) {
    window.Detach();
    window.hide();
    window.deleteLater();
}

}  // namespace ui
