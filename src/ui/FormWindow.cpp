// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormWindow.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "rules/ControlHelp.h"
#include "rules/focus/FocusRule.h"
#include "ui/ControlViews.h"
#include "ui/DialogFit.h"
#include "ui/FontStandIns.h"
#include "ui/ReadingOrder.h"
#include "ui/SpokenNews.h"
#include "ui/SpokenText.h"
#include "ui/Text.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

// Room kept around a control brought into view, so that its focus frame shows whole.
constexpr int kFocusMargin = 8;

QMargins FrameMargins(const QWidget& w) {
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace

FormWindow::FormWindow(model::FormModel& model, WindowActions& actions)
    : model_(&model),
      actions_(actions),
      views_(model.Controls().size(), nullptr),
      shownHelp_(model.Controls().size()),
      news_(new SpokenNews(this)) {
    const model::WindowDef& def = *model.Window().def;
    setObjectName(ToQString(def.name));
    setWindowTitle(ToQString(def.caption));
    setAccessibleName(ToQString(rules::WindowName(model)));
    setFont(StandInFont(def.defaultFont));
    if (def.fixedDialog) {
        // A title and nothing else: no system menu, no close, minimise or maximise button. A
        // plain window for Qt, which would make a dialog transient for a window of its own
        // that no window manager manages; X11Decorations says to the window manager that it
        // is a dialog, out of the task bar.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::MSWindowsFixedSizeDialogHint);
    } else {
        setWindowFlags(Qt::Window);
    }
    client_ = this;
    if (!def.fixedDialog) {
        // Without a frame and at the window's left edge, the page stands where the client area
        // stood, so that every control keeps its place in the window while nothing scrolls.
        // Scrolling never takes the focus: every control that takes it is brought into view.
        scroller_ = new QScrollArea(this);
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
        scroller_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidgetResizable(true);
        client_ = new QWidget;
        client_->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidget(client_);
    }

    // Everything is drawn below from the records as they are now.
    model.TakeChanged();
    const auto controls = model.Controls();
    // Frames first, so that each control finds its frame to sit in.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const model::ControlDef& c = *controls[i].def;
            if ((c.kind == model::ControlKind::Frame) != (pass == 0)) continue;
            QWidget* parent = client_;
            if (controls[i].HasContainer()) parent = &views_[controls[i].container]->Widget();
            const model::ControlId id{static_cast<std::uint16_t>(i)};
            ControlView* view = MakeControlView(c, id, parent, *this);
            if (!view) continue;
            views_[i] = view;
            QWidget& w = view->Widget();
            w.setObjectName(ToQString(c.name));
            w.setFont(ControlFont(def, c));
            w.setGeometry(ToPixels(c.rect));
            view->Show(controls[i]);
        }
    }
    if (const auto button = rules::focus::DefaultButton(model)) {
        if (auto* command = qobject_cast<QPushButton*>(ControlWidget(*button))) {
            command->setDefault(true);
        }
    }
    SizeClientArea();
    LayBars();
    ChainFocus();
    ShowHelp();
    Place();
    // What an action told stands for the description only until the focus leaves.
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old) old->setProperty(kSaid, QVariant());
            // Told by a control that had not the focus yet, it is dropped once the focus goes on
            // elsewhere.
            if (saidBy_ && saidBy_ != now) saidBy_->setProperty(kSaid, QVariant());
            // Whatever moved the focus, Tab or the play, the control that has it is in view.
            if (scroller_ && now && client_->isAncestorOf(now)) {
                scroller_->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
            }
            // The focus coming back from a menu is told as it comes; the menu's command runs in
            // the same turn of the event loop, and its focus event is the one that tells it.
            if (now && isAncestorOf(now) && !(old && isAncestorOf(old))) {
                focusJustCame_ = true;
                QTimer::singleShot(0, this, [this] { focusJustCame_ = false; });
            }
        });
}

FormWindow::~FormWindow() { disconnect(focusWatch_); }

void FormWindow::Redraw() { Draw(std::nullopt, nullptr); }

void FormWindow::RedrawAfterAction(std::optional<model::ControlId> focus, const std::string& said) {
    Draw(focus, &said);
}

void FormWindow::Draw(std::optional<model::ControlId> focus, const std::string* said) {
    if (!model_) return;
    const bool placed = model_->WindowChanged();
    const std::vector<model::ControlId> changed = model_->TakeChanged();
    // A control that loses the focus's reach while it holds it would make Qt pass the focus on
    // to the next one in its chain, and a screen reader would say that one: what stays or comes
    // in reach is drawn first, the focus moves, and only then is the rest put out of reach.
    std::vector<model::ControlId> leaving;
    for (model::ControlId id : changed) {
        if (LeavesReach(id)) {
            leaving.push_back(id);
        } else {
            ShowRecord(id);
        }
    }
    if (!changed.empty()) ShowHelp();
    const std::optional<model::ControlId> focused = FocusedControl();
    if (!focus && focused && !rules::focus::Reachable(*model_, *focused)) {
        focus = rules::focus::FocusAfterRebuild(*model_, focused);
    }
    QWidget* teller = focus ? ControlWidget(*focus) : focusWidget();
    const bool moves = focus && teller && teller != focusWidget();
    // The values are all drawn before the focus moves, so that the control it reaches is read
    // with what the action made of it.
    // What the last action told is over once another has run.
    const bool tells = said && !said->empty() && teller;
    if (said) {
        if (saidBy_) saidBy_->setProperty(kSaid, QVariant());
        saidBy_ = tells ? teller : nullptr;
        if (tells) teller->setProperty(kSaid, ToQString(*said));
    }
    if (moves) FocusOn(*focus);
    for (model::ControlId id : leaving) ShowRecord(id);
    if (!leaving.empty()) ShowHelp();
    // A control that kept the focus tells what changed by the window's news, once; one that
    // the focus reaches, now or as the window comes back from a dialog, by its description,
    // read with it.
    if (tells) {
        if (moves || focusJustCame_ || !teller->hasFocus()) {
            news_->HeardWithFocus(ToQString(*said), *teller);
        } else {
            news_->Say(ToQString(*said));
        }
    }
    if (placed) Place();
}

bool FormWindow::LeavesReach(model::ControlId id) const {
    const QWidget* w = ControlWidget(id);
    if (!w) return false;
    const model::ControlState& record = (*model_)[id];
    return (!record.visible && !w->isHidden()) || (!record.enabled && w->isEnabled());
}

void FormWindow::ShowRecord(model::ControlId id) {
    if (!model_ || id.index >= views_.size() || !views_[id.index]) return;
    views_[id.index]->Show((*model_)[id]);
}

void FormWindow::ShowActedOn(model::ControlId id) {
    if (!model_ || id.index >= views_.size()) return;
    const auto controls = model_->Controls();
    if (controls[id.index].Kind() != model::ControlKind::OptionButton) {
        ShowRecord(id);
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Kind() == model::ControlKind::OptionButton &&
            controls[i].container == controls[id.index].container) {
            ShowRecord(model::ControlId{static_cast<std::uint16_t>(i)});
        }
    }
}

void FormWindow::SetBars(QWidget* menuBar, QWidget* statusBar) {
    menuBar_ = menuBar;
    statusBar_ = statusBar;
    LayBars();
    if (model_) Place();
}

QPoint FormWindow::ClientOrigin() const {
    return QPoint(0, menuBar_ ? ToPixels(kMenuBarTwips) : 0);
}

int FormWindow::BarsHeight() const {
    return ClientOrigin().y() + (statusBar_ ? ToPixels(kStatusBarTwips) : 0);
}

void FormWindow::SizeClientArea() {
    if (!scroller_ || !model_) return;
    // The controls that stand within the window's rectangle, hidden ones too, make the client
    // area at its place: the page is never smaller, and grows with the window beyond it. A
    // control put beyond the window's edge is one that nobody is meant to see.
    const QRect window(QPoint(0, 0), ToPixels(model_->Window().rect).size());
    QRect used;
    for (const model::ControlState& c : model_->Controls()) {
        const QRect r = ToPixels(c.def->rect);
        if (!c.HasContainer() && window.contains(r)) used = used.united(r);
    }
    client_->setMinimumSize(used.right() + 1, used.bottom() + 1);
}

void FormWindow::LayBars() {
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), ClientOrigin().y());
        menuBar_->show();
    }
    if (statusBar_) {
        const int h = ToPixels(kStatusBarTwips);
        statusBar_->setGeometry(0, height() - h, width(), h);
        statusBar_->show();
    }
    if (scroller_) {
        scroller_->setGeometry(0, ClientOrigin().y(), width(),
                               std::max(0, height() - BarsHeight()));
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayBars();
}

QWidget* FormWindow::ControlWidget(model::ControlId id) const {
    if (id.index >= views_.size() || !views_[id.index]) return nullptr;
    return &views_[id.index]->Widget();
}

void FormWindow::FocusOn(model::ControlId id) {
    if (QWidget* w = ControlWidget(id)) w->setFocus(Qt::OtherFocusReason);
}

std::optional<model::ControlId> FormWindow::FocusedControl() const {
    const QWidget* focus = focusWidget();
    if (!model_ || !focus) return std::nullopt;
    for (std::size_t i = 0; i < model_->Controls().size(); ++i) {
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        if (ControlWidget(id) == focus) return id;
    }
    return std::nullopt;
}

void FormWindow::FocusAtOpening() {
    if (!model_) return;
    // The window takes the keyboard as it opens, so that Enter on the dialog presses "OK" at
    // once and the sheet's shortcuts work as it comes: where no window manager gives the
    // keyboard to a new window, the keys would go to whatever lies under the pointer.
    activateWindow();
    if (const auto id = rules::focus::FocusAtOpening(*model_)) FocusOn(*id);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // What no control took: Enter on a frame, or with nothing focused, answers the window by
    // its default button, if it has one.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && model_) {
        if (const auto button = rules::focus::DefaultButton(*model_)) {
            if (!event->isAutoRepeat()) Activate(*button);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Whether the program ends is the program's decision; the window never closes by itself.
    event->ignore();
    actions_.CloseRequested(*this);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The controls take no context menu of their own: a right click on any of them comes here.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        actions_.MenuRequested(*this, event->globalPos());
    } else {
        actions_.MenuRequested(*this, std::nullopt);
    }
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (fitting_ && FrameMargins(*this) != fittedMargins_) FitOuterRect();
            break;
        default: break;
    }
    return handled;
}

void FormWindow::Activate(model::ControlId id) { actions_.Activate(*this, id); }

void FormWindow::StepInGroup(model::ControlId id, rules::focus::Arrow arrow) {
    if (!model_) return;
    // The option chosen takes the focus once its choice is drawn (rules::focus::FocusAfter).
    if (const auto next = rules::focus::OptionToward(*model_, id, arrow)) {
        actions_.Activate(*this, *next);
    }
}

void FormWindow::Enter(model::ControlId id) {
    if (!model_) return;
    const auto button = rules::focus::DefaultButton(*model_);
    actions_.Activate(*this, button ? *button : id);
}

void FormWindow::ChainFocus() {
    const auto controls = model_->Controls();
    // Qt leaves a widget without any focus out of the chain it is asked to build: the frames
    // take one just long enough to find their places there. Tab then passes over them, since
    // they take the focus only when the play gives it.
    std::vector<QWidget*> frames;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Kind() != model::ControlKind::Frame) continue;
        if (QWidget* frame = ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)})) {
            frame->setFocusPolicy(Qt::ClickFocus);
            frames.push_back(frame);
        }
    }
    std::vector<bool> placed(controls.size(), false);
    QWidget* previous = nullptr;
    const auto append = [&](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (model::ControlId id : ReadingOrder(*model_)) {
        QWidget* w = ControlWidget(id);
        if (!w) continue;
        // The frames around the control, outermost first, the first time one of theirs comes.
        std::vector<std::uint16_t> around;
        for (std::uint16_t at = controls[id.index].container; at != model::kNoContainer;
             at = controls[at].container) {
            around.push_back(at);
        }
        for (auto it = around.rbegin(); it != around.rend(); ++it) {
            if (placed[*it]) continue;
            placed[*it] = true;
            if (QWidget* frame = ControlWidget(model::ControlId{*it})) append(frame);
        }
        append(w);
    }
    for (QWidget* frame : frames) frame->setFocusPolicy(Qt::NoFocus);
}

void FormWindow::ShowHelp() {
    if (!model_) return;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        ShowHelpOf(model::ControlId{static_cast<std::uint16_t>(i)});
    }
}

void FormWindow::ShowHelpOf(model::ControlId id) {
    if (!views_[id.index]) return;
    rules::ControlHelp help = rules::HelpFor(*model_, id);
    // Only what changed reaches the widget: each change is announced to a screen reader.
    rules::ControlHelp& shown = shownHelp_[id.index];
    QWidget& w = views_[id.index]->Widget();
    // A label or a frame is named by its caption. Named so by the window, it changes its text
    // without Qt telling it, hidden or not: the window tells the change, below.
    const model::ControlState& record = (*model_)[id];
    if (help.name.empty() && (record.Kind() == model::ControlKind::Label ||
                              record.Kind() == model::ControlKind::Frame)) {
        help.name = record.caption;
    }
    // A name change is an event too: a control out of sight takes its new name once shown,
    // unless the window is not shown yet.
    if (help.name != shown.name) {
        if (isVisible() && !ShownInModel(id)) {
            help.name = shown.name;
        } else {
            w.setAccessibleName(ToQString(help.name));
        }
    }
    // Read when the reader comes to the control: no event.
    if (help.description != shown.description) {
        w.setProperty(kDescription, ToQString(help.description));
    }
    if (help.toolTip != shown.toolTip) w.setToolTip(ToQString(help.toolTip));
    if (help.partOfAnother != shown.partOfAnother) {
        w.setProperty(kSaidWithAnother, help.partOfAnother);
    }
    shown = std::move(help);
}

bool FormWindow::ShownInModel(model::ControlId id) const {
    const auto controls = model_->Controls();
    for (std::uint16_t at = id.index; at != model::kNoContainer; at = controls[at].container) {
        if (!controls[at].visible) return false;
    }
    return true;
}

void FormWindow::Place() {
    SizeClientArea();
    const model::WindowState& w = model_->Window();
    QRect r = ToPixels(w.rect);
    r.setHeight(r.height() + BarsHeight());
    if (!w.rectIsOuter) {
        fitting_ = false;
        // A window that scrolls is no larger than the screen; the frame is not known yet.
        const QRect area = AvailableArea();
        if (scroller_ && !area.isEmpty()) {
            r.setSize(r.size().boundedTo((area.size() - kDecorationRoom).expandedTo(QSize(1, 1))));
        }
        setGeometry(FitInto(r, area));
        if (w.def->fixedDialog) setFixedSize(r.size());
        return;
    }
    fitting_ = true;
    FitOuterRect();
}

QRect FormWindow::AvailableArea() const {
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect();
}

void FormWindow::FitOuterRect() {
    if (!model_ ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return;
    }
    QRect outer = ToPixels(model_->Window().rect);
    outer.setHeight(outer.height() + BarsHeight());
    const QRect area = AvailableArea();
    // On a screen too small for it, the window takes the available area and its client area
    // scrolls, so that the menu bar and the status bar stay in sight.
    if (scroller_ && !area.isEmpty()) outer.setSize(outer.size().boundedTo(area.size()));
    outer = FitInto(outer, area);
    fittedMargins_ = FrameMargins(*this);
    // For a window, move() places the frame's corner, and resize() sizes the client area.
    move(outer.topLeft());
    resize(outer.size().shrunkBy(fittedMargins_));
}

}  // namespace ui
