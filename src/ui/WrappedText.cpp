#include "ui/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A carriage return or a tab is drawn as a blank and a line feed breaks the line, as drawText
// has them when it neither expands tabs nor keeps to a single line.
QString AsDrawn(const QString& text) {
    QString drawn = text;
    for (QChar& c : drawn) {
        if (c == u'\r' || c == u'\t') {
            c = u' ';
        } else if (c == u'\n') {
            c = QChar::LineSeparator;
        }
    }
    return drawn;
}

}  // namespace

void WrappedText::Prepare(const QString& text, const QFont& font, const QPaintDevice& device,
                          QSize room) {
    if (prepared_ && room == room_ && text == text_ && font == font_) return;
    text_ = text;
    font_ = font;
    room_ = room;
    prepared_ = true;

    // The font at the device's resolution, as a painter on the device draws it.
    const QFont drawn(font, &device);
    layout_.setText(AsDrawn(text));
    layout_.setFont(drawn);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    // Lines follow each other with the font's leading between them, each on a whole pixel, and
    // stop at the first one that reaches the bottom of the room: what lies below would be
    // clipped anyway. A line's height here is its ascent and descent, not rounded up.
    const qreal leading = QFontMetricsF(drawn).leading();
    const qreal lineWidth = std::max(0, room.width());
    qreal height = -leading;
    qreal width = 0;
    layout_.beginLayout();
    for (;;) {
        QTextLine line = layout_.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= room.height()) break;
    }
    layout_.endLayout();
    bounds_ = QRectF(0, 0, width, height);
}

void WrappedText::Draw(QPainter& painter) const {
    if (text_.isEmpty()) return;
    const QRectF room(QPointF(0, 0), QSizeF(room_));
    const bool overflows = !room.contains(bounds_);
    if (overflows) {
        painter.save();
        painter.setClipRect(room, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) layout_.lineAt(i).draw(&painter, QPointF(0, 0));
    if (overflows) painter.restore();
}

}  // namespace ui
