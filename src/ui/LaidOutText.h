#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace ui {

// A plain text laid out in a rectangle line by line as QPainter::drawText lays it out, so that
// the pixels are the same, and kept: it is drawn again from that layout until the text, the
// font, the flags or the room change. Shaping the text and breaking its lines is most of what
// repainting a control's caption costs, and a caption is repainted far more often than it
// changes.
//
// Reproduced is drawText's layout of a text from left to right, aligned left or centred, top,
// centre or bottom, word-wrapped or not, without mnemonics, line breaks, tabs or trailing
// blanks where they would count. Anything else is left to drawText itself.
class LaidOutText {
public:
    // Lays the text out again only if something differs from the last time; false, and nothing
    // to draw, if the layout of drawText is not reproduced for it. The font is the one a
    // painter on the device draws with (QFont(font, device)).
    bool Prepare(const QString& text, const QFont& font, int flags, QSize room);
    // Draws the text laid out last with the painter's pen in the rectangle of the room, clipped
    // to it if it overflows.
    void Draw(QPainter& painter, const QRect& rect) const;
    // What the lines cover from the top left corner of the room when aligned there.
    QRectF Bounds() const { return QRectF(0, 0, width_, height_); }

private:
    QString text_;
    QFont font_;
    int flags_ = 0;
    QSize room_;
    bool prepared_ = false;
    bool reproduced_ = false;
    QTextLayout layout_;
    qreal width_ = 0;   // of the widest line
    qreal height_ = 0;  // of the lines with the leading between them
};

}  // namespace ui
