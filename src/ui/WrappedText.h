#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

namespace ui {

// A plain text laid out from the top left of a rectangle and wrapped at word boundaries within
// its width, line by line as QPainter::drawText does it, so that the pixels are the same; the
// layout is kept and drawn again until the text, the font or the room changes. Shaping and
// breaking the lines is most of what a label's repaint costs, and a label is repainted far more
// often than its caption changes.
class WrappedText {
public:
    // Lays the text out again only if the text, the font or the room differs from the last time.
    // The font is the widget's; the device gives its resolution, as a painter on it would.
    void Prepare(const QString& text, const QFont& font, const QPaintDevice& device, QSize room);
    // Draws the text laid out last with the painter's pen, its top left corner at the origin of
    // the room, clipped to the room if it overflows.
    void Draw(QPainter& painter) const;

private:
    QString text_;
    QFont font_;
    QSize room_;
    bool prepared_ = false;
    QTextLayout layout_;
    QRectF bounds_;  // what the laid-out lines cover
};

}  // namespace ui
