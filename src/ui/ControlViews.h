// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <optional>
#include <type_traits>

#include "model/ControlDef.h"
#include "model/ControlState.h"
#include "ui/ControlView.h"

namespace ui {

// A label: left-aligned plain text, wrapped at word boundaries, on an opaque background and
// without a border.
class LabelView final : public QLabel, public ControlView {
public:
    explicit LabelView(QWidget* parent);
    QWidget& Widget() override { return *this; }
    void Show(const model::ControlState& record) override;
};

// A frame. Qt disables and hides a group box's children with it and leaves their own flags
// alone, which is exactly how a frame governs its controls in the model.
class FrameView final : public QGroupBox, public ControlView {
public:
    explicit FrameView(QWidget* parent);
    QWidget& Widget() override { return *this; }
    void Show(const model::ControlState& record) override;
    // Where the caption is drawn: on the frame's top line, near its left end.
    QRect CaptionRect() const;

    // The frame takes the focus only when the play gives it (a control of it is put out of
    // reach by its own press, or the play goes on here), never by Tab or the mouse; Tab goes
    // on from it to the controls inside. Space and Enter do nothing on it.

protected:
    // Qt's group box hands a focus it is given on to its first control; this one keeps it.
    void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }
    // The controls sit at fixed places measured from the frame's corner, caption line included,
    // so the frame draws its line through the caption instead of below it as styles do, and
    // leaves its inside the window's own colour, like the labels on it.
    void paintEvent(QPaintEvent* event) override;
};

// The arrow that a key is, if it is one.
std::optional<rules::focus::Arrow> ArrowOf(int key);

// A command button, option button or check box. Qt never changes its state: a click only
// reaches the model, and the record is then shown again.
template <class Button>
class ButtonView final : public Button, public ControlView {
public:
    ButtonView(QWidget* parent, model::ControlId id, ControlActions& actions)
        : Button(parent), id_(id), actions_(actions) {
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { actions_.Activate(id_); });
    }

    QWidget& Widget() override { return *this; }

    void Show(const model::ControlState& record) override {
        this->setText(QString::fromStdString(record.caption));
        this->setEnabled(record.enabled);
        this->setVisible(record.visible);
        if (this->isCheckable()) this->setChecked(record.value != 0);
        // An option group is one stop of Tab, on the option selected; the arrows move in it.
        if constexpr (kArrowsStep) {
            this->setFocusPolicy(record.value != 0 ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

protected:
    // The whole rectangle of the control takes the click, not only its indicator and text.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    // A checkable button would flip itself before telling anyone; the model does that instead.
    void nextCheckState() override {}

    // The focus always shows, however it came, and once: the style is drawn without its own
    // focus marks, and the program's frame in the highlight colour goes just inside the
    // control's rectangle, which even a small "+" has room for. On an option it surrounds the
    // caption, clear of the circle; a captionless box is drawn in the middle of its rectangle,
    // so that the frame runs round it.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        QRectF frame = this->rect();
        if constexpr (std::is_same_v<Button, QCheckBox>) {
            if (this->text().isEmpty()) {
                const QRect box =
                    this->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
                option.rect.translate((this->width() - box.width()) / 2 - box.left(), 0);
            }
        } else if constexpr (kArrowsStep) {
            const QRect caption =
                this->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
            frame.setLeft(caption.left() - kFocusFrameWidth);
        }
        painter.drawControl(kLook, option);
        if (!this->hasFocus()) return;
        painter.setPen(QPen(this->palette().color(QPalette::Highlight), kFocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kFocusFrameWidth / 2.0;
        painter.drawRect(frame.adjusted(inset, inset, -inset, -inset));
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->isAutoRepeat()) return;
            // A command button is pressed by Enter itself; on an option or a box, Enter is
            // the window's answer, as in any dialog.
            if (std::is_same_v<Button, QPushButton>) {
                this->click();
            } else {
                actions_.Enter(id_);
            }
            return;
        }
        if (kArrowsStep) {
            if (const auto arrow = ArrowOf(key)) {
                if (!event->isAutoRepeat()) actions_.StepInGroup(id_, *arrow);
                return;
            }
        }
        Button::keyPressEvent(event);
    }

private:
    // The arrow keys move the selection of an option group; on other buttons they only move
    // the focus, as Qt does by itself.
    static constexpr bool kArrowsStep = std::is_same_v<Button, QRadioButton>;
    static constexpr int kFocusFrameWidth = 2;
    static constexpr QStyle::ControlElement kLook = std::is_same_v<Button, QPushButton>
                                                        ? QStyle::CE_PushButton
                                                    : kArrowsStep ? QStyle::CE_RadioButton
                                                                  : QStyle::CE_CheckBox;

    model::ControlId id_;
    ControlActions& actions_;
};

using CommandView = ButtonView<QPushButton>;
using OptionView = ButtonView<QRadioButton>;
using CheckView = ButtonView<QCheckBox>;

// The widget for a record of any kind but the window's own; its Qt parent owns it.
ControlView* MakeControlView(const model::ControlDef& def, model::ControlId id, QWidget* parent,
                             ControlActions& actions);

}  // namespace ui
