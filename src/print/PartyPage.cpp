// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PartyPage.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "print/PageInk.h"
#include "print/SheetPage.h"

namespace print {

namespace {

using namespace ink;

// Draws a party as a table with one row a hero, then each hero's own sheet after it. PaintParty
// holds the painter from begin to end; DrawPartyPages cuts the party into slices and DrawPage
// draws one slice with its head, column headings and footer. RowsPerPage serves both the page
// count and the slicing, so the two cannot disagree. Positions are in points, which holds only
// because the painter is scaled to the device before a page is drawn.
constexpr double kRow = 30.0;
constexpr double kHeadRoom = 96.0;  // from the top margin to the first row

// A column of the table: where it starts, in points from the left margin, and how wide it is.
struct Column {
    const char* heading;
    double left;
    double width;
    bool figure;  // right-aligned
};
// Laid out for the narrower of A4 and Letter.
constexpr Column kColumns[] = {
    {"Héros et race", 0, 166, false}, {"PV", 170, 26, true},       {"For.", 196, 26, true},
    {"End.", 222, 26, true},          {"Ini.", 248, 26, true},     {"Vit.", 274, 26, true},
    {"Cha.", 300, 26, true},          {"Attaque", 338, 60, false}, {"Code", 402, 80, false},
};

// Whole rows between the head and the footer, 20 points kept free above the footer's baseline. On
// a sheet 842 points high, 641.5 are left, which makes 21 rows. At least 1, since the callers
// divide by it.
int RowsPerPage(const QSizeF& pagePoints) {
    const double room = pagePoints.height() - kTopMargin - kHeadRoom - kBottomMargin - 20.0;
    return std::max(1, static_cast<int>(room / kRow));
}

// "Blanc 2, Vert 3", or "aucune" for a hero with no magic.
QString MagicText(const hero::SheetContent& c) {
    QStringList levels;
    for (const hero::SheetContent::Colour& m : c.magic) {
        // A colour at level 0 is left out, so levels 2, 0 and 3 give two entries.
        if (m.level > 0) levels << Q(m.name) + QLatin1Char(' ') + QString::number(m.level);
    }
    return levels.isEmpty() ? QStringLiteral("aucune") : levels.join(QStringLiteral(", "));
}

// Text too wide for its column is cut with an ellipsis, so it never runs into the next one. A
// figure is set against the column's right edge: "PV" ends at 170 + 26 = 196 points from `x`.
void Cell(Page& page, double x, double baseline, const Column& column, const QString& text,
          const QFont& font, const QColor& colour) {
    const QString shown = page.Metrics(font).elidedText(text, Qt::ElideRight, column.width);
    if (column.figure) {
        page.Text(x + column.left + column.width, baseline, shown, font, colour, true);
    } else {
        page.Text(x + column.left, baseline, shown, font, colour);
    }
}

void DrawPage(Page& page, const QSizeF& pagePoints, std::span<const hero::SheetContent> rows,
              std::size_t total, int number, int pages) {
    const double left = kSideMargin;
    const double width = pagePoints.width() - 2 * kSideMargin;
    // The largest and smallest sizes are equal, so the title stays at 24 points. The count is the
    // whole party's, not this page's slice.
    DrawHead(
        page, left, width,
        {.kicker = QStringLiteral("Veldranox"),
         .title = number == 0 ? QStringLiteral("Fiche de groupe")
                              : QStringLiteral("Fiche de groupe (suite)"),
         .largest = 24.0,
         .smallest = 24.0,
         .subtitle = total == 1 ? QStringLiteral("1 héros") : QStringLiteral("%1 héros").arg(total),
         .subtitlePoints = 12.0,
         .subtitleGap = 20.0});

    const QFont head = page.Caps(6.5);
    double y = kTopMargin + kHeadRoom - 8.0;
    for (const Column& column : kColumns) {
        Cell(page, left, y, column, QString::fromUtf8(column.heading), head, kMuted);
    }
    y += 5.0;

    const QFont name = page.Font(faces::kSans, 10.0, QFont::Bold);
    const QFont text = page.Font(faces::kSans, 10.0);
    const QFont mono = page.Font(faces::kMono, 9.0, QFont::Bold);
    const QFont small = page.Font(faces::kSans, 8.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const hero::SheetContent& c = rows[i];
        // The tint goes down before the row's texts, which it would otherwise cover. `i` starts
        // again on each page, so the first row is always tinted.
        if (i % 2 == 0) page.Box(QRectF(left, y, width, kRow), kTint, QColor(), 0);
        const double baseline = y + 12.5;
        Cell(page, left + 4.0, baseline, kColumns[0], Q(c.title), name, kInk);
        // The values follow the order of the headings from "PV" to "Cha."; there is room for six,
        // as a seventh would fall in the "Attaque" column.
        for (std::size_t a = 0; a < c.attributes.size(); ++a) {
            Cell(page, left, baseline, kColumns[1 + a], Q(c.attributes[a].value), text, kInk);
        }
        Cell(page, left, baseline, kColumns[7], Q(c.attack), mono, kInk);
        Cell(page, left, baseline, kColumns[8], Q(c.code), mono, kInk);
        // Under the name its race, under the figures the magic: the second line of the row.
        Cell(page, left + 4.0, baseline + 11.5, kColumns[0], Q(c.race), small, kMuted);
        // What is left of each hero's Point De Vie, for the game master: all of it for a hero
        // never played.
        const QString magic = QStringLiteral("PV actuels\u00a0: %1 sur %2 — Magie\u00a0: ")
                                  .arg(c.play ? c.play->hitPoints : c.hitPoints)
                                  .arg(c.hitPoints) +
                              MagicText(c);
        // Starts 178 points from the left margin and may take the width less 182, so it stops 4
        // points short of the table's edge.
        page.Text(
            left + kColumns[1].left + 8.0, baseline + 11.5,
            page.Metrics(small).elidedText(magic, Qt::ElideRight, width - kColumns[1].left - 12.0),
            small, kMuted);
        y += kRow;
    }
    page.Line(left, y, left + width, y, kHairline, 0.6);

    const QFont footer = page.Font(faces::kSans, 7.5);
    const double footerBaseline = pagePoints.height() - kBottomMargin;
    page.Line(left, footerBaseline - 11.0, left + width, footerBaseline - 11.0, kHairline, 0.5);
    page.Text(left, footerBaseline, QStringLiteral("Veldranox"), footer, kMuted);
    if (pages > 1) {
        page.Text(left + width, footerBaseline,
                  QStringLiteral("page %1 sur %2").arg(number + 1).arg(pages), footer, kMuted,
                  true);
    }
}

}  // namespace

int PartyPageCount(QPaintDevice&, const QSizeF& pagePoints,
                   std::span<const hero::SheetContent> party) {
    const int perPage = RowsPerPage(pagePoints);
    // Rounded up: at 21 rows a page, 42 heroes take 2 pages and 43 take 3. An empty party still
    // gets one page, with the head and no rows.
    return std::max(1, static_cast<int>((party.size() + perPage - 1) / perPage));
}

bool DrawPartyPages(QPainter& painter, QPagedPaintDevice& device,
                    std::span<const hero::SheetContent> party) {
    const QSizeF pagePoints = device.pageLayout().fullRect(QPageLayout::Point).size();
    const auto perPage = static_cast<std::size_t>(RowsPerPage(pagePoints));
    const int pages = PartyPageCount(device, pagePoints, party);
    for (int number = 0; number < pages; ++number) {
        if (number > 0 && !device.newPage()) return false;
        // Saved and restored around each page: the scale would otherwise multiply with the next
        // page's, and the heroes' sheets are drawn with this same painter afterwards.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        Page page(painter, device);
        const std::size_t first = static_cast<std::size_t>(number) * perPage;
        // The last slice may be short: with 43 heroes and 21 rows, the third page starts at 42 and
        // takes 1.
        DrawPage(page, pagePoints, party.subspan(first, std::min(perPage, party.size() - first)),
                 party.size(), number, pages);
        painter.restore();
    }
    return true;
}

bool PaintParty(QPagedPaintDevice& device, std::span<const hero::SheetContent> party) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool drawn = DrawPartyPages(painter, device, party);
    for (const hero::SheetContent& hero : party) {
        // Once a step has failed, no further page is asked for and no further sheet is drawn.
        drawn = drawn && device.newPage() && DrawSheetPages(painter, device, hero);
    }
    // end() comes first so that the painter is closed even when the drawing failed.
    return painter.end() && drawn;
}

}  // namespace print
