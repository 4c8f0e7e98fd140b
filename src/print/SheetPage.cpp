// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetPage.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>

#include "faces/BuiltInFaces.h"
#include "faces/Text.h"

namespace print {

namespace {

// Inks that keep their order of importance when a printer has only black: text near black,
// headings and the main rule a dark red, what frames the figures in greys.
const QColor kInk(0x1c, 0x1a, 0x18);
const QColor kAccent(0x8a, 0x1c, 0x1c);
const QColor kMuted(0x6b, 0x64, 0x5c);
const QColor kHairline(0xc9, 0xc2, 0xb6);
const QColor kTint(0xf3, 0xee, 0xe4);

// Everything below is in points. The margins are 2 cm at the sides and top; the page is laid
// out for the shorter of A4 and Letter, so it fits either.
constexpr double kSideMargin = 56.7;
constexpr double kTopMargin = 56.7;
constexpr double kBottomMargin = 42.0;
constexpr double kSectionGap = 26.0;

// The core's UTF-8 texts, as Qt strings, through the one helper.
constexpr auto& Q = faces::ToQString;

// The painter works in points; a font is asked for at the size that its device turns into
// that many points once the painter's scale is applied, so that metrics and drawing agree on
// any device, a PDF at 1200 dots to the inch as well as a picture for the screen.
class Page {
public:
    Page(QPainter& painter, QPaintDevice& device)
        : painter_(painter), device_(device), perPoint_(device.logicalDpiY() / 72.0) {}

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
        painter_.setPen(colour);
        layout.draw(&painter_, QPointF(x, top));
        return y;
    }

    void Line(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Box(const QRectF& box, const QColor& fill, const QColor& stroke, double strokeWidth) {
        painter_.setPen(strokeWidth > 0 ? QPen(stroke, strokeWidth, Qt::SolidLine, Qt::SquareCap,
                                               Qt::MiterJoin)
                                        : QPen(Qt::NoPen));
        painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_.drawRect(box);
        painter_.setBrush(Qt::NoBrush);
    }

private:
    QPainter& painter_;
    QPaintDevice& device_;
    double perPoint_;
};

// A section's heading in accent capitals over a hairline; returns where its content starts.
double Heading(Page& page, double x, double top, double width, std::string_view text) {
    const QFont caps = page.Caps(8.0);
    const double baseline = top + page.Ascent(caps);
    page.Text(x, baseline, Q(text), caps, kAccent);
    page.Line(x, baseline + 5.0, x + width, baseline + 5.0, kHairline, 0.6);
    return baseline + 14.0;
}

// The hero's name at the largest size up to 26 points that fits the line, cut short with an
// ellipsis when even 15 points is too wide.
double Title(Page& page, double x, double top, double width, const QString& title) {
    double size = 26.0;
    QFont font = page.Font(faces::kSans, size, QFont::Bold);
    while (size > 15.0 && page.Width(font, title) > width) {
        size -= 1.0;
        font = page.Font(faces::kSans, size, QFont::Bold);
    }
    const QString shown = page.Metrics(font).elidedText(title, Qt::ElideRight, width);
    const double baseline = top + page.Ascent(page.Font(faces::kSans, 26.0, QFont::Bold));
    page.Text(x, baseline, shown, font, kInk);
    return baseline;
}

double RaceSection(Page& page, double x, double top, double width, const hero::SheetContent& c) {
    double y = Heading(page, x, top, width, "Description");
    const QFont body = page.Font(faces::kSans, 10.5);
    y += page.Paragraph(x, y, width, 14.5, Q(c.description), body, kInk);
    y += 10.0;
    const QFont label = page.Caps(7.0);
    const QFont value = page.Font(faces::kSans, 11.0, QFont::Bold);
    const double labelBaseline = y + page.Ascent(label);
    const double valueBaseline = labelBaseline + 15.0;
    const double half = width / 2.0;
    page.Text(x, labelBaseline, QStringLiteral("Capacité"), label, kMuted);
    page.Text(x, valueBaseline, Q(c.capacity), value, kInk);
    page.Text(x + half, labelBaseline, QStringLiteral("Vice"), label, kMuted);
    page.Text(x + half, valueBaseline, Q(c.vice), value, kInk);
    return valueBaseline + 4.0;
}

// The six attributes as a table: the value, then the race's bounds, figures right-aligned.
// Gives the baseline of its first row in `firstBaseline`.
double AttributeTable(Page& page, double x, double top, double width, const hero::SheetContent& c,
                      double& firstBaseline) {
    double y = Heading(page, x, top, width, "Attributs");
    const QFont head = page.Caps(6.5);
    const double columns[] = {x + width * 0.62, x + width * 0.81, x + width};  // right edges
    const double headBaseline = y + page.Ascent(head);
    page.Text(columns[0], headBaseline, QStringLiteral("Valeur"), head, kMuted, true);
    page.Text(columns[1], headBaseline, QStringLiteral("Min."), head, kMuted, true);
    page.Text(columns[2], headBaseline, QStringLiteral("Max."), head, kMuted, true);
    y = headBaseline + 5.0;

    const QFont name = page.Font(faces::kSans, 10.5);
    const QFont value = page.Font(faces::kSans, 11.5, QFont::Bold);
    const QFont bound = page.Font(faces::kSans, 10.0);
    constexpr double kRow = 21.0;
    for (std::size_t i = 0; i < c.attributes.size(); ++i) {
        const hero::SheetContent::Attribute& a = c.attributes[i];
        if (i % 2 == 0) page.Box(QRectF(x, y, width, kRow), kTint, QColor(), 0);
        const double baseline = y + kRow / 2.0 + page.Ascent(value) * 0.36;
        if (i == 0) firstBaseline = baseline;
        page.Text(x + 6.0, baseline, Q(a.name), name, kInk);
        page.Text(columns[0] - 4.0, baseline, Q(a.value), value, kInk, true);
        page.Text(columns[1] - 4.0, baseline, Q(a.minimum), bound, kMuted, true);
        page.Text(columns[2] - 4.0, baseline, Q(a.maximum), bound, kMuted, true);
        y += kRow;
    }
    page.Line(x, y, x + width, y, kHairline, 0.6);
    return y;
}

// The attack and what is left to spend, beside the table. The dice stand on the baseline of
// the table's first row: a reader of the PDF then finds them on that row's line, and not
// threaded through the table's headings.
double AttackAndBalance(Page& page, double x, double top, double width, double diceBaseline,
                        const hero::SheetContent& c) {
    Heading(page, x, top, width, "Attaque");
    const bool none = c.attack == hero::kNoAttack;
    const QFont font = none ? page.Font(faces::kSans, 13.0, QFont::Normal, true)
                            : page.Font(faces::kMono, 20.0, QFont::Bold);
    page.Text(x, diceBaseline, Q(c.attack), font, none ? kMuted : kInk);
    double y = diceBaseline;
    y = Heading(page, x, y + kSectionGap, width, "Reste à dépenser");
    const QFont label = page.Font(faces::kSans, 10.0);
    const QFont figure = page.Font(faces::kSans, 15.0, QFont::Bold);
    const std::pair<const char*, const std::string*> rows[] = {
        {"Demi-points restants", &c.demiPoints}, {"Points de magie restants", &c.magicPoints}};
    for (const auto& [text, number] : rows) {
        const double baseline = y + page.Ascent(figure);
        page.Text(x, baseline, QString::fromUtf8(text), label, kInk);
        page.Text(x + width, baseline, Q(*number), figure, kInk, true);
        y = baseline + 10.0;
    }
    return y;
}

// Each colour with its five levels as boxes, filled up to the hero's level. Gives the
// baseline of its first row in `firstBaseline`.
double MagicRows(Page& page, double x, double top, double width, const hero::SheetContent& c,
                 double& firstBaseline) {
    double y = Heading(page, x, top, width, "Magie");
    const QFont name = page.Font(faces::kSans, 10.5, QFont::Bold);
    const QFont level = page.Font(faces::kSans, 9.5);
    constexpr double kRow = 23.0;
    constexpr double kSide = 13.0;
    constexpr double kGap = 5.0;
    const double boxesLeft = x + 74.0;
    firstBaseline = y + kRow / 2.0 + page.Ascent(name) * 0.36;
    for (const hero::SheetContent::Colour& m : c.magic) {
        const double middle = y + kRow / 2.0;
        page.Text(x, middle + page.Ascent(name) * 0.36, Q(m.name), name, kInk);
        for (int i = 0; i < hero::kMagicLevels; ++i) {
            const QRectF box(boxesLeft + i * (kSide + kGap), middle - kSide / 2.0, kSide, kSide);
            page.Box(box, i < m.level ? kInk : QColor(Qt::white), kInk, 0.8);
        }
        const double textLeft = boxesLeft + hero::kMagicLevels * (kSide + kGap) + 10.0;
        page.Text(textLeft, middle + page.Ascent(level) * 0.36, Q(m.levelText), level, kMuted);
        y += kRow;
    }
    return y;
}

// The hero's code beside the magic, as the dice stand beside the attributes: on the first
// row's line, in the monospaced face, whose letters and digits a hand copies one by one
// without taking one for another; under it, what it is for, in the words of the menu. Returns
// where it ends, which is above the magic's last row.
double Code(Page& page, double x, double top, double width, double codeBaseline,
            const hero::SheetContent& c) {
    if (c.code.empty()) return top;
    Heading(page, x, top, width, "Code du héros");
    const QFont code = page.Font(faces::kMono, 16.0, QFont::Bold);
    page.Text(x, codeBaseline, Q(c.code), code, kInk);
    // Two lines broken at the phrase, not wherever the measure falls; the guillemets hold
    // their words with no-break spaces.
    const QFont note = page.Font(faces::kSans, 8.5);
    const QString lines[] = {QStringLiteral("À saisir dans «\u00a0Charger un code…\u00a0»"),
                             QStringLiteral("pour retrouver ce héros.")};
    double baseline = codeBaseline + 17.0;
    for (const QString& line : lines) {
        page.Text(x, baseline, line, note, kMuted);
        baseline += 11.5;
    }
    return baseline;
}

double Verdict(Page& page, double x, double top, double width, const hero::SheetContent& c) {
    constexpr double kHeight = 30.0;
    page.Box(QRectF(x, top, width, kHeight), kTint, QColor(), 0);
    page.Box(QRectF(x, top, 3.0, kHeight), c.finished ? kAccent : kMuted, QColor(), 0);
    const QFont font = page.Font(faces::kSans, 11.0, QFont::Bold);
    page.Text(x + 14.0, top + kHeight / 2.0 + page.Ascent(font) * 0.36, Q(c.verdict), font, kInk);
    return top + kHeight;
}

// What room is left above the footer is ruled for the player's notes at the table, the rules
// counted up from the footer's own so that the last gap is the same as the others.
void Notes(Page& page, double x, double top, double width, double footerRule) {
    constexpr double kLine = 22.0;
    // A heading over fewer than three lines would look like an accident.
    if (footerRule - top < 4 * kLine) return;
    const double first = Heading(page, x, top, width, "Notes") + kLine - 8.0;
    for (double y = footerRule - kLine; y >= first - 0.5; y -= kLine) {
        page.Line(x, y, x + width, y, kHairline, 0.5);
    }
}

}  // namespace

QPageSize::PageSizeId SheetPageSize(QPageSize::PageSizeId offered) {
    return offered == QPageSize::Letter ? QPageSize::Letter : QPageSize::A4;
}

void SetUpSheetPage(QPagedPaintDevice& device) {
    const QPageSize::PageSizeId size = SheetPageSize(device.pageLayout().pageSize().id());
    device.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point, QMarginsF(0, 0, 0, 0)));
}

void DrawSheet(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
               const hero::SheetContent& c) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    Page page(painter, device);

    const double left = kSideMargin;
    const double width = pagePoints.width() - 2 * kSideMargin;
    double y = kTopMargin;

    const QFont kicker = page.Caps(7.5);
    y += page.Ascent(kicker);
    page.Text(left, y, QStringLiteral("Fiche de héros"), kicker, kAccent);
    y = Title(page, left, y + 8.0, width, Q(c.title));
    const QFont race = page.Font(faces::kSans, 13.0);
    y += 20.0;
    page.Text(left, y, Q(c.race), race, kMuted);
    y += 12.0;
    page.Line(left, y, left + width, y, kAccent, 1.2);

    y = RaceSection(page, left, y + kSectionGap, width, c);

    const double tableWidth = width * 0.56;
    const double sideLeft = left + tableWidth + 30.0;
    const double top = y + kSectionGap;
    double firstRow = 0;
    const double tableEnd = AttributeTable(page, left, top, tableWidth, c, firstRow);
    const double sideEnd =
        AttackAndBalance(page, sideLeft, top, left + width - sideLeft, firstRow, c);
    y = std::max(tableEnd, sideEnd);

    const double lowerTop = y + kSectionGap;
    double firstColour = 0;
    const double magicEnd = MagicRows(page, left, lowerTop, tableWidth, c, firstColour);
    const double codeEnd = Code(page, sideLeft, lowerTop, left + width - sideLeft, firstColour, c);
    y = std::max(magicEnd, codeEnd);
    y = Verdict(page, left, y + kSectionGap, width, c);

    const QFont footer = page.Font(faces::kSans, 7.5);
    const double footerBaseline = pagePoints.height() - kBottomMargin;
    const double footerRule = footerBaseline - 11.0;
    Notes(page, left, y + kSectionGap, width, footerRule);
    page.Line(left, footerRule, left + width, footerRule, kHairline, 0.5);
    page.Text(left, footerBaseline, QStringLiteral("Veldranox"), footer, kMuted);
    // The name again, for a page that has come loose from the others; never over the left one.
    const QString footerTitle =
        page.Metrics(footer).elidedText(Q(c.title), Qt::ElideRight, width * 0.6);
    page.Text(left + width, footerBaseline, footerTitle, footer, kMuted, true);
    painter.restore();
}

bool PaintSheet(QPagedPaintDevice& device, const hero::SheetContent& content) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    DrawSheet(painter, device, device.pageLayout().fullRect(QPageLayout::Point).size(), content);
    return painter.end();
}

}  // namespace print
