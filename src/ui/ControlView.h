// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "model/ControlDef.h"
#include "model/ControlState.h"
#include "rules/focus/ArrowKeys.h"

namespace ui {

// What a control's widget hands on. The widget decides nothing: the window passes the action
// to the model by the delivery rule and then shows the records again.
class ControlActions {
public:
    virtual ~ControlActions() = default;
    // A click, or its keyboard equivalent, on the control.
    virtual void Activate(model::ControlId id) = 0;
    // An arrow key on an option button: the option of its group that way, as drawn.
    virtual void StepInGroup(model::ControlId id, rules::focus::Arrow arrow) = 0;
    // Enter on an option or a check box: the window's default button when it has one, else
    // the control itself.
    virtual void Enter(model::ControlId id) = 0;
};

// The widget of one control record.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual QWidget& Widget() = 0;
    // Draws the whole record (caption, own Enabled and Visible, value, colour), whatever changed.
    virtual void Show(const model::ControlState& record) = 0;
};

}  // namespace ui
