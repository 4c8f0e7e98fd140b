#include "ui/LaidOutText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Absolute alignment only says that left is left, which it is from left to right.
constexpr int kReproducedFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignAbsolute |
                                 Qt::AlignTop | Qt::AlignVCenter | Qt::AlignBottom |
                                 Qt::TextSingleLine | Qt::TextWordWrap | Qt::TextShowMnemonic |
                                 Qt::TextHideMnemonic | Qt::TextForceLeftToRight;

// A character that drawText lays out in its own way: a line break, a tab, a mark between
// variants of a text, a right-to-left letter.
bool LaysOutAlone(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) ||
           c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

bool Reproduces(int flags, const QString& text) {
    if (flags & ~kReproducedFlags) return false;
    // An unwrapped line counts its trailing blanks, and a centred one is placed by them.
    const bool trailingBlank = !text.isEmpty() && text.back().isSpace();
    if (trailingBlank && (!(flags & Qt::TextWordWrap) || (flags & Qt::AlignHCenter))) return false;
    // An ampersand marks a mnemonic only when the flags ask for mnemonics.
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    return std::none_of(text.begin(), text.end(), [mnemonics](QChar c) {
        return LaysOutAlone(c) || (mnemonics && c == u'&');
    });
}

}  // namespace

bool LaidOutText::Prepare(const QString& text, const QFont& font, int flags, QSize room) {
    if (prepared_ && room == room_ && flags == flags_ && text == text_ && font == font_) {
        return reproduced_;
    }
    text_ = text;
    font_ = font;
    flags_ = flags;
    room_ = room;
    prepared_ = true;
    reproduced_ = Reproduces(flags, text);
    if (!reproduced_) return false;

    layout_.setText(text);
    layout_.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);  // the lines are placed in Draw
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    // Lines follow each other with the font's leading between them, each on a whole pixel, and
    // stop at the first one that reaches the bottom of the room: what lies below would be
    // clipped anyway. A line's height here is its ascent and descent, not rounded up. Without
    // word wrap, a line is as long as its text.
    const qreal leading = QFontMetricsF(font).leading();
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max(0, room.width()) : 0x01000000;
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
    width_ = width;
    height_ = height;
    return true;
}

void LaidOutText::Draw(QPainter& painter, const QRect& rect) const {
    if (!reproduced_ || text_.isEmpty()) return;
    const QRectF r(rect);
    qreal top = 0;
    if (flags_ & Qt::AlignBottom) {
        top = r.height() - height_;
    } else if (flags_ & Qt::AlignVCenter) {
        top = (r.height() - height_) / 2;
    }
    const qreal left = (flags_ & Qt::AlignHCenter) ? (r.width() - width_) / 2 : 0;
    // What the lines cover, to know whether they need clipping to the rectangle.
    const bool overflows = !r.contains(QRectF(r.x() + left, r.y() + top, width_, height_));
    if (overflows) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    const bool centred = flags_ & Qt::AlignHCenter;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        // Each line of a centred text is centred by itself, to the fraction of a pixel.
        const qreal x = centred ? (r.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(r.x() + x, r.y() + top));
    }
    if (overflows) painter.restore();
}

}  // namespace ui
