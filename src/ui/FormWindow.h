// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "model/FormModel.h"
#include "rules/ControlHelp.h"
#include "ui/ControlView.h"

class QScrollArea;

namespace ui {

class FormWindow;
class SpokenNews;


// The widget property that marks a control read as part of another's text.
inline constexpr char kSaidWithAnother[] = "veldranoxSaidWithAnother";

// The heights of the bars that the sheet's window puts around its client area, in twips, so
// that they scale as the client area does and the area starts at a known place below the top.
inline constexpr int kMenuBarTwips = 300;
inline constexpr int kStatusBarTwips = 330;

// What a window hands on to the front end that owns the program.
class WindowActions {
public:
    virtual ~WindowActions() = default;
    virtual void Activate(FormWindow& window, model::ControlId id) = 0;
    // The user asks the window manager to close the window.
    virtual void CloseRequested(FormWindow& window) = 0;
    // The user asks for the window's context menu: at that point of the screen by the mouse,
    // or by the keyboard, over the control that has the focus.
    virtual void MenuRequested(FormWindow& window, std::optional<QPoint> at) = 0;
};

// The top-level window of one FormModel: one widget per control record, drawn from the record
// and from nothing else.
class FormWindow final : public QWidget, private ControlActions {
public:
    FormWindow(model::FormModel& model, WindowActions& actions);
    // Closing a window in QWidget's destructor moves the application's focus: by then this is
    // no longer a FormWindow, so the focus watch is cut first.
    ~FormWindow() override;

    // Null once the model is discarded; a detached window no longer reads it.
    model::FormModel* Model() const { return model_; }
    void Detach() { model_ = nullptr; }

    // Draws again the records that changed since the last redraw, and the window's place.
    void Redraw();
    // The same after a user's action on the window: the focus goes to `focus`, if given, once
    // what comes into reach is drawn and before what leaves it is hidden or disabled; `said`,
    // what the action changed, is told once by the control that has the focus at the end.
    void RedrawAfterAction(std::optional<model::ControlId> focus, const std::string& said);
    // Draws one record whatever changed: undoes anything Qt did to the widget by itself.
    void ShowRecord(model::ControlId id);
    // Draws the record of a control that the user acted on, and for an option those of its whole
    // group: whatever Qt did to them, taken or refused, they show the model.
    void ShowActedOn(model::ControlId id);

    QWidget* ControlWidget(model::ControlId id) const;
    // What the window says to a screen reader beside the focus: the sentence of an action
    // that keeps the focus, the status bar's news.
    SpokenNews& News() const { return *news_; }

    // Puts a menu bar above the client area and a status bar below it; the window grows by
    // their heights and keeps its place. The window owns them.
    void SetBars(QWidget* menuBar, QWidget* statusBar);
    // Where the client area, which the records lay out, starts in the window.
    QPoint ClientOrigin() const;
    // The widget the window's own controls stand in: the window itself for a fixed dialog; for
    // the sheet, the page of a scroll area between the bars, which scrolls only where the
    // screen is too small for the whole client area.
    QWidget& ClientArea() const { return *client_; }
    // The scroll area around the client area, if the window has one.
    QScrollArea* Scroller() const { return scroller_; }

    // Gives the keyboard's focus to that control's widget.
    void FocusOn(model::ControlId id);
    // The control whose widget has the keyboard's focus, if any.
    std::optional<model::ControlId> FocusedControl() const;
    // The focus the window opens with; the window takes the keyboard too.
    void FocusAtOpening();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Activate(model::ControlId id) override;
    void StepInGroup(model::ControlId id, rules::focus::Arrow arrow) override;
    void Enter(model::ControlId id) override;
    // Tab follows the order a reader goes through the window; each frame stands just before
    // the first of its controls, so that Tab goes on from a frame that holds the focus into it.
    void ChainFocus();
    // Gives the controls what the records say of them beyond their captions: their spoken names
    // and descriptions and their tooltips. Every control is asked again, since a help may read
    // any record (a plus button's reason reads the balance); only a text that differs from the
    // one shown reaches its widget.
    void ShowHelp();
    void ShowHelpOf(model::ControlId id);
    // Both redraws; `said` is null for one that follows no action.
    void Draw(std::optional<model::ControlId> focus, const std::string* said);
    // Whether the redraw puts the control's widget out of the focus's reach.
    bool LeavesReach(model::ControlId id) const;
    // Whether the records show the control: it and every frame around it are visible.
    bool ShownInModel(model::ControlId id) const;
    // Sets the window's rectangle from its record: the client area, or the outer rectangle once
    // a rule has set that; moved as little as it takes to fit the screen's available area.
    void Place();
    // The outer rectangle includes the frame, whose size is known only once the window manager
    // has decorated the window; the client size follows whenever the frame changes.
    void FitOuterRect();
    QRect AvailableArea() const;
    // What the bars add to the client area's height.
    int BarsHeight() const;
    void LayBars();
    // Gives the page of the scroll area the size of the client area at its place, so that
    // it scrolls only in a window smaller than that.
    void SizeClientArea();

    model::FormModel* model_;
    WindowActions& actions_;
    std::vector<ControlView*> views_;  // by control index; Qt's parents own the widgets
    // What each widget was last given of its help, so that only a change reaches it.
    std::vector<rules::ControlHelp> shownHelp_;
    QWidget* menuBar_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QMargins fittedMargins_;
    bool fitting_ = false;
    // The focus has just come into the window from outside it (a menu, a dialog), in this
    // turn of the event loop.
    bool focusJustCame_ = false;
    // The control that tells what the last action changed.
    QPointer<QWidget> saidBy_;
    SpokenNews* news_;  // owned by the window
    QMetaObject::Connection focusWatch_;
};

}  // namespace ui
