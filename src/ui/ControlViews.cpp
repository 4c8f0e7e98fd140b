#include "ui/ControlViews.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QStyle>

namespace ui {

namespace {

QColor ToQColor(model::Colour c) {
    return QColor(c.red, c.green, c.blue);
}

// What drawRect(r) strokes with a one-pixel pen. On a screen of one device pixel to the pixel,
// the same pixels are filled as four bars: the stroker takes tens of thousands of instructions
// for a frame's outline. At other scales the stroke falls on device pixels of its own rounding,
// and is left to the stroker.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& colour) {
    if (painter.device()->devicePixelRatio() != 1) {
        painter.setPen(colour);
        painter.drawRect(r);
        return;
    }
    painter.fillRect(QRect(r.left(), r.top(), r.width() + 1, 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom() + 1, r.width() + 1, 1), colour);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height()), colour);
    painter.fillRect(QRect(r.right() + 1, r.top() + 1, 1, r.height()), colour);
}

// Whether the region meets the pixels of the frame's line: the dark stroke of the rectangle,
// which reaches one pixel past its right and bottom edges, and the light one a pixel right of
// and below it. The bars are a pixel wider each way for the strokes of other scales.
bool MeetsLine(const QRegion& region, const QRect& line) {
    const QRect outer = line.adjusted(-1, -1, 3, 3);
    constexpr int kThick = 4;
    const int width = outer.width();
    const int height = outer.height();
    return region.intersects(QRect(outer.left(), outer.top(), width, kThick)) ||
           region.intersects(QRect(outer.left(), outer.bottom() - kThick + 1, width, kThick)) ||
           region.intersects(QRect(outer.left(), outer.top(), kThick, height)) ||
           region.intersects(QRect(outer.right() - kThick + 1, outer.top(), kThick, height));
}

}  // namespace

LabelView::LabelView(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    setIndent(0);
    // The label paints its whole rectangle, background included, so Qt paints nothing under
    // it; kept pixels carry the background with the text.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    std::optional<Look> look = looks_.For(painter, *this);
    if (look) {
        look->text = text();
        if (looks_.PaintKept(painter, *look)) return;
    }
    // Neither margin nor frame: the text has the whole rectangle. QLabel forces the direction
    // of a text that reads from left to right.
    constexpr int kFlags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    const QBrush& background = palette().brush(backgroundRole());
    if (!caption_.Prepare(text(), QFont(font(), this), kFlags, size())) {
        painter.fillRect(rect(), background);
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const auto draw = [&](QPainter& p) {
        p.fillRect(rect(), background);
        p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
        caption_.Draw(p, rect());
    };
    // A neighbour's repaint often overlaps a label by a pixel, far from its text. Bearings and
    // accents carry ink a little past the advances and the lines: a font's height each way is
    // far more than any face here needs.
    const qreal margin = fontMetrics().height();
    if (!caption_.Bounds().adjusted(-margin, -margin, margin, margin).intersects(event->rect())) {
        painter.fillRect(rect(), background);
    } else if (look) {
        looks_.Paint(painter, *look, draw);
    } else {
        draw(painter);
    }
}

void LabelView::Show(const model::ControlState& record) {
    setText(QString::fromStdString(record.caption));
    if (!paletteShown_ || record.foreColor != shownForeColor_) {
        // A role left unset follows the window's palette: the platform's default colours.
        QPalette palette;
        if (record.foreColor) palette.setColor(QPalette::WindowText, ToQColor(*record.foreColor));
        if (record.def->backColor) {
            palette.setColor(QPalette::Window, ToQColor(*record.def->backColor));
        }
        setPalette(palette);
        shownForeColor_ = record.foreColor;
        paletteShown_ = true;
    }
    setEnabled(record.enabled);
    setVisible(record.visible);
}

FrameView::FrameView(QWidget* parent) : QGroupBox(parent) {}

QRect FrameView::CaptionRect() const {
    constexpr int kIndent = 8;  // from the frame's left edge
    constexpr int kGap = 2;     // clear of the line on each side of the text
    if (!captionRect_) {
        const QFontMetrics metrics(font());
        captionRect_ =
            QRect(kIndent, 0, metrics.horizontalAdvance(title()) + 2 * kGap, metrics.height());
    }
    return *captionRect_;
}

void FrameView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) captionRect_.reset();
    QGroupBox::changeEvent(event);
}

void FrameView::paintEvent(QPaintEvent* event) {
    // The frame is the background of the controls on it, so most of its paints are a few of
    // their pixels: the line and the caption are drawn only where the region to paint meets
    // them. Drawn across a region of many controls, the line alone would cost more than the
    // controls themselves, for pixels that all lie outside it.
    const QRegion& dirty = event->region();
    const QFontMetrics metrics(font());
    const QRect line = rect().adjusted(0, metrics.height() / 2, -2, -2);
    QPainter painter(this);
    if (MeetsLine(dirty, line)) {
        DrawOutline(painter, line, palette().color(QPalette::Dark));
        DrawOutline(painter, line.translated(1, 1), palette().color(QPalette::Light));
    }
    if (title().isEmpty()) return;
    const QRect caption = CaptionRect();
    if (!dirty.intersects(caption)) return;
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

void FrameView::Show(const model::ControlState& record) {
    const QString caption = QString::fromStdString(record.caption);
    if (caption != title()) {
        setTitle(caption);
        captionRect_.reset();
    }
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
    return nullptr;
}

}  // namespace ui
