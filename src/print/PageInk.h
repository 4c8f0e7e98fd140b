// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <optional>
#include <string_view>

#include "faces/BuiltInFaces.h"
#include "faces/Text.h"

// What every printed page is drawn with: its inks, its faces at sizes in points, and the
// strokes of text, lines and boxes. The hero's page and the party's page share them, so that
// the sheets handed round one table look alike.
namespace print::ink {

// Inks that keep their order of importance when a printer has only black: text near black,
// headings and the main rule a dark red, what frames the figures in greys.
inline const QColor kInk(0x1c, 0x1a, 0x18);
inline const QColor kAccent(0x8a, 0x1c, 0x1c);
inline const QColor kMuted(0x6b, 0x64, 0x5c);
inline const QColor kHairline(0xc9, 0xc2, 0xb6);
inline const QColor kTint(0xf3, 0xee, 0xe4);

// Everything below is in points. The margins are 2 cm at the sides and 1.5 cm at the top; the
// page is laid out for the shorter of A4 and Letter, so it fits either.
inline constexpr double kSideMargin = 56.7;
inline constexpr double kTopMargin = 42.5;
inline constexpr double kBottomMargin = 42.0;
inline constexpr double kSectionGap = 16.0;

// The core's UTF-8 texts, as Qt strings, through the one helper.
inline constexpr auto& Q = faces::ToQString;

// The painter works in points; a font is asked for at the size that its device turns into
// that many points once the painter's scale is applied, so that metrics and drawing agree on
// any device, a PDF at 1200 dots to the inch as well as a picture for the screen.
class Page {
public:
    // A page that only measures, with `drawing` false, tells where everything would go without
    // putting any ink down: how many pages the notes take is known before the first is drawn.
    Page(QPainter& painter, QPaintDevice& device, bool drawing = true)
        : painter_(painter),
          device_(device),
          perPoint_(device.logicalDpiY() / 72.0),
          drawing_(drawing) {}

    QPainter& Painter() { return painter_; }
    QPaintDevice& Device() { return device_; }
    bool Drawing() const { return drawing_; }

    QFont Font(std::string_view family, double points, QFont::Weight weight = QFont::Normal,
               bool italic = false) const {
        QFont font(Q(family));
        font.setPointSizeF(points / perPoint_);
        font.setWeight(weight);
        font.setItalic(italic);
        // Metrics as the font was designed: a printed page has no pixel grid to snap to.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferOutline);
        return font;
    }
    // Small capitals for headings: upper case, opened up a little as capitals want, though
    // never so far that a reader of the PDF takes the letters for words.
    QFont Caps(double points) const {
        QFont font = Font(faces::kSans, points, QFont::Bold);
        font.setCapitalization(QFont::AllUppercase);
        font.setLetterSpacing(QFont::PercentageSpacing, 106);
        return font;
    }

    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }
    double Width(const QFont& font, const QString& text) const {
        return Metrics(font).horizontalAdvance(text);
    }
    double Ascent(const QFont& font) const { return Metrics(font).ascent(); }

    // Draws one line of text whose baseline is at `baseline`, starting at `x`, or ending there
    // when `alignRight`.
    void Text(double x, double baseline, const QString& text, const QFont& font,
              const QColor& colour, bool alignRight = false) {
        if (!drawing_) return;
        painter_.setFont(font);
        painter_.setPen(colour);
        const double left = alignRight ? x - Width(font, text) : x;
        painter_.drawText(QPointF(left, baseline), text);
    }

    // Sets a paragraph justified in `width`, lines `leading` apart; returns its height.
    double Paragraph(double x, double top, double width, double leading, const QString& text,
                     const QFont& font, const QColor& colour) {
        QTextLayout layout(text, font, &device_);
        QTextOption option(Qt::AlignJustify);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += leading;
        }
        layout.endLayout();
        if (drawing_) {
            painter_.setPen(colour);
            layout.draw(&painter_, QPointF(x, top));
        }
        return y;
    }

    void Line(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
        if (!drawing_) return;
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Box(const QRectF& box, const QColor& fill, const QColor& stroke, double strokeWidth) {
        if (!drawing_) return;
        painter_.setPen(strokeWidth > 0
                            ? QPen(stroke, strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                            : QPen(Qt::NoPen));
        painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_.drawRect(box);
        painter_.setBrush(Qt::NoBrush);
    }

private:
    QPainter& painter_;
    QPaintDevice& device_;
    double perPoint_;
    bool drawing_;
};

// A section's heading in accent capitals over a hairline; returns where its content starts.
inline double Heading(Page& page, double x, double top, double width, std::string_view text) {
    const QFont caps = page.Caps(8.0);
    const double baseline = top + page.Ascent(caps);
    page.Text(x, baseline, Q(text), caps, kAccent);
    page.Line(x, baseline + 5.0, x + width, baseline + 5.0, kHairline, 0.6);
    return baseline + 14.0;
}

// The head of a printed page: what the page is, in accent capitals at the top margin; its
// title, at the largest size up to `largest` points that fits the line, down to `smallest`,
// and cut short with an ellipsis if even that is too wide; and, when there is one, a line in
// grey under it (the hero's race, the party's count), closed by the accent rule.
struct PageHead {
    QString kicker;
    QString title;
    double largest = 0;
    double smallest = 0;
    std::optional<QString> subtitle = {};
    double subtitlePoints = 0;
    double subtitleGap = 0;  // from the title's baseline to the subtitle's
};

// Returns where the head ends: the accent rule, or the title's baseline for a head without a
// subtitle. The baseline is set for the largest size, so that every page's title sits alike.
inline double DrawHead(Page& page, double x, double width, const PageHead& head) {
    const QFont kicker = page.Caps(7.5);
    const double kickerBaseline = kTopMargin + page.Ascent(kicker);
    page.Text(x, kickerBaseline, head.kicker, kicker, kAccent);
    double size = head.largest;
    QFont font = page.Font(faces::kSans, size, QFont::Bold);
    while (size > head.smallest && page.Width(font, head.title) > width) {
        size -= 1.0;
        font = page.Font(faces::kSans, size, QFont::Bold);
    }
    const double baseline =
        kickerBaseline + 8.0 + page.Ascent(page.Font(faces::kSans, head.largest, QFont::Bold));
    page.Text(x, baseline, page.Metrics(font).elidedText(head.title, Qt::ElideRight, width), font,
              kInk);
    if (!head.subtitle) return baseline;
    const double subtitle = baseline + head.subtitleGap;
    page.Text(x, subtitle, *head.subtitle, page.Font(faces::kSans, head.subtitlePoints), kMuted);
    const double rule = subtitle + 12.0;
    page.Line(x, rule, x + width, rule, kAccent, 1.2);
    return rule;
}

}  // namespace print::ink
