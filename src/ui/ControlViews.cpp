// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ControlViews.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace ui {

namespace {

// Turns the model's records into Qt widgets. MakeControlView picks the widget class from the
// definition's kind, and Show then copies a record's caption, flags and colours onto the widget.
// The frame paints itself, placing its line and its caption by the same font metrics. The buttons
// report back through the ControlActions given at creation, which they keep by reference, so it
// must outlive their use.
QColor ToQColor(model::Colour c) { return QColor(c.red, c.green, c.blue); }

constexpr int kFrameFocusWidth = 2;

}  // namespace

std::optional<rules::focus::Arrow> ArrowOf(int key) {
    switch (key) {
        case Qt::Key_Left: return rules::focus::Arrow::Left;
        case Qt::Key_Right: return rules::focus::Arrow::Right;
        case Qt::Key_Up: return rules::focus::Arrow::Up;
        case Qt::Key_Down: return rules::focus::Arrow::Down;
        // No arrow: the button's key handler then leaves the key to Qt.
        default: return std::nullopt;
    }
}

LabelView::LabelView(QWidget* parent) : QLabel(parent) {
    // A caption holding something like a tag is shown as typed, not read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    setIndent(0);
    // Without this the background colour that Show puts in the palette would not be painted.
    setAutoFillBackground(true);
}

void LabelView::Show(const model::ControlState& record) {
    setText(QString::fromStdString(record.caption));
    // A role left unset follows the window's palette: the platform's default colours.
    QPalette palette;
    // The palette starts afresh at each call, so a colour that the record no longer has does not
    // linger from the last one.
    if (record.foreColor) palette.setColor(QPalette::WindowText, ToQColor(*record.foreColor));
    if (record.def->backColor) palette.setColor(QPalette::Window, ToQColor(*record.def->backColor));
    setPalette(palette);
    setEnabled(record.enabled);
    setVisible(record.visible);
}

FrameView::FrameView(QWidget* parent) : QGroupBox(parent) {}

QRect FrameView::CaptionRect() const {
    constexpr int kIndent = 8;  // from the frame's left edge
    constexpr int kGap = 2;     // clear of the line on each side of the text
    const QFontMetrics metrics(font());
    // A title 60 pixels wide gives a rectangle of 64, and centring the text in it leaves the gap
    // on both sides.
    return QRect(kIndent, 0, metrics.horizontalAdvance(title()) + 2 * kGap, metrics.height());
}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top edge runs through the middle of the caption's height. The 2 taken off leaves room
    // for the second line: in a frame 100 wide, drawRect covers 0 to 98 and its shifted copy 1 to
    // 99, the last pixel.
    const QRect line = rect().adjusted(0, metrics.height() / 2, -2, -2);
    if (hasFocus()) {
        // Its own line drawn in the highlight colour and as wide as a focused button's frame,
        // clear of the caption.
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFrameFocusWidth));
        painter.setBrush(Qt::NoBrush);
        // The half pixel centres the wide pen between the places of the dark line and its light
        // copy, so the frame keeps its outline when the focus comes.
        painter.drawRect(QRectF(line).adjusted(0.5, 0.5, 0.5, 0.5));
    } else {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(line);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(line.translated(1, 1));
    }
    // Even an empty title has a caption rectangle, as wide as its two gaps, which would cut a hole
    // in the line.
    if (title().isEmpty()) return;
    const QRect caption = CaptionRect();
    // Wipes out the line behind the caption, so it must come after the line and before the text.
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

void FrameView::Show(const model::ControlState& record) {
    setTitle(QString::fromStdString(record.caption));
    setEnabled(record.enabled);
    setVisible(record.visible);
}

ControlView* MakeControlView(const model::ControlDef& def, model::ControlId id, QWidget* parent,
                             ControlActions& actions) {
    switch (def.kind) {
        case model::ControlKind::Frame: return new FrameView(parent);
        case model::ControlKind::Label: return new LabelView(parent);
        case model::ControlKind::CommandButton: return new CommandView(parent, id, actions);
        case model::ControlKind::OptionButton: {
            auto* option = new OptionView(parent, id, actions);
            // The model keeps the group exclusive; Qt must not move the selection by itself.
            option->setAutoExclusive(false);
            return option;
        }
        case model::ControlKind::CheckBox: {
            auto* box = new CheckView(parent, id, actions);
            box->setTristate(false);
            return box;
        }
        case model::ControlKind::Form: break;
    }
    // A window's own kind has no widget here, so the caller gets null for it.
    return nullptr;
}

}  // namespace ui
