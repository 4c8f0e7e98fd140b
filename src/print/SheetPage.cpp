// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetPage.h"

#include <QPagedPaintDevice>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

#include "print/NotesFlow.h"
#include "print/PageInk.h"

namespace print {

namespace {

using namespace ink;

// The box to write a figure in with a pencil, and the ruled lines for a list or notes.
constexpr double kWriteIn = 26.0;
constexpr double kRule = 20.0;
constexpr double kBaselineAboveRule = 4.0;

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
    constexpr double kRow = 19.0;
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
        {"Demi-points restants", &c.demiPoints},
        {"Points de magie restants", &c.magicPoints}};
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
    constexpr double kRow = 18.5;
    constexpr double kSide = 12.0;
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
    constexpr double kHeight = 25.0;
    page.Box(QRectF(x, top, width, kHeight), kTint, QColor(), 0);
    page.Box(QRectF(x, top, 3.0, kHeight), c.finished ? kAccent : kMuted, QColor(), 0);
    const QFont font = page.Font(faces::kSans, 11.0, QFont::Bold);
    page.Text(x + 14.0, top + kHeight / 2.0 + page.Ascent(font) * 0.36, Q(c.verdict), font, kInk);
    return top + kHeight;
}

// What a write-in box holds once the hero has been played: the figure, as a pencil would put it.
void WrittenIn(Page& page, const QRectF& box, const QString& figure) {
    const QFont font = page.Font(faces::kSans, 12.0, QFont::Bold);
    page.Text(box.left() + 8.0, box.center().y() + page.Ascent(font) * 0.36, figure, font, kInk);
}

// Boxes for the player to tick off the Point De Vie lost in play, as many as the hero has,
// in rows; a hero with more than two rows of them, or none, gets one box to write the count in.
// A hero played has the points it lost ticked off already, and its count written beside.
double HitPointBoxes(Page& page, double x, double top, double width, int hitPoints,
                     const std::optional<hero::SheetContent::Play>& play) {
    double y = Heading(page, x, top, width, "Points de vie actuels");
    constexpr double kSide = 14.0;
    constexpr double kGap = 4.0;
    const QString count = play ? QStringLiteral("%1 sur %2").arg(play->hitPoints).arg(hitPoints)
                               : QString();
    const double countWidth = play ? 60.0 : 0.0;
    const int perRow = std::max(1, static_cast<int>((width - countWidth + kGap) / (kSide + kGap)));
    if (hitPoints < 1 || hitPoints > 2 * perRow) {
        const QRectF box(x, y, 90.0, kWriteIn);
        page.Box(box, QColor(), kInk, 0.8);
        if (play) WrittenIn(page, box, count);
        return y + kWriteIn;
    }
    const int rows = (hitPoints + perRow - 1) / perRow;
    for (int i = 0; i < hitPoints; ++i) {
        const QRectF box(x + (i % perRow) * (kSide + kGap), y + (i / perRow) * (kSide + kGap),
                         kSide, kSide);
        page.Box(box, QColor(Qt::white), kInk, 0.8);
        if (play && i >= play->hitPoints) {
            page.Line(box.left() + 2.5, box.top() + 2.5, box.right() - 2.5, box.bottom() - 2.5,
                      kInk, 1.2);
            page.Line(box.left() + 2.5, box.bottom() - 2.5, box.right() - 2.5, box.top() + 2.5,
                      kInk, 1.2);
        }
    }
    if (play) {
        const QFont font = page.Font(faces::kSans, 11.0, QFont::Bold);
        page.Text(x + width, y + kSide / 2.0 + page.Ascent(font) * 0.36, count, font, kInk, true);
    }
    return y + rows * (kSide + kGap) - kGap;
}

// A heading over an empty box to write in with a pencil, and rub out; with the figure of play
// in it when there is one.
double WriteIn(Page& page, double x, double top, double width, std::string_view heading,
               const std::string* figure = nullptr) {
    const double y = Heading(page, x, top, width, heading);
    const QRectF box(x, y, width, kWriteIn);
    page.Box(box, QColor(), kInk, 0.8);
    if (figure) WrittenIn(page, box, Q(*figure));
    return y + kWriteIn;
}

// Hairlines `kRule` apart from under a heading down to `bottom`, for a pencil; gives the
// baseline of the first line and how many there are, which the notes are set on.
NotesFlow::Frame Ruled(Page& page, double x, double top, double width, double bottom,
                       std::string_view heading) {
    const double first = Heading(page, x, top, width, heading) + kRule - 8.0;
    NotesFlow::Frame frame{.x = x,
                           .firstBaseline = first - kBaselineAboveRule,
                           .width = width,
                           .lines = 0};
    for (double y = first; y <= bottom + 0.5; y += kRule) {
        page.Line(x, y, x + width, y, kHairline, 0.5);
        ++frame.lines;
    }
    return frame;
}

void Footer(Page& page, double left, double width, const QSizeF& pagePoints,
            const hero::SheetContent& c, int number, int pages) {
    const QFont footer = page.Font(faces::kSans, 7.5);
    const double footerBaseline = pagePoints.height() - kBottomMargin;
    page.Line(left, footerBaseline - 11.0, left + width, footerBaseline - 11.0, kHairline, 0.5);
    page.Text(left, footerBaseline, QStringLiteral("Veldranox"), footer, kMuted);
    if (pages > 1) {
        const QString count = QStringLiteral("page %1 sur %2").arg(number + 1).arg(pages);
        page.Text(left + (width - page.Width(footer, count)) / 2.0, footerBaseline, count, footer,
                  kMuted);
    }
    // The name again, for a page that has come loose from the others; never over the left one.
    const QString footerTitle =
        page.Metrics(footer).elidedText(Q(c.title), Qt::ElideRight, width * 0.4);
    page.Text(left + width, footerBaseline, footerTitle, footer, kMuted, true);
}

double FooterRule(const QSizeF& pagePoints) { return pagePoints.height() - kBottomMargin - 11.0; }

QFont NotesFont(const Page& page) { return page.Font(faces::kSans, 9.5); }

// How many lines of gear the hero's page sets on its own ruled lines: all of them when they
// fit, else one fewer, for the line that says where the rest goes on.
std::size_t GearOnThePage(const hero::SheetContent& c, int lines) {
    if (!c.play) return 0;
    const std::size_t gear = c.play->gear.size();
    const auto room = static_cast<std::size_t>(std::max(lines, 0));
    return gear <= room ? gear : (room == 0 ? 0 : room - 1);
}

// The gear on the ruled lines of its area, one line each, cut short at the measure; what does
// not fit goes on after the journal.
void GearLines(Page& page, const NotesFlow::Frame& frame, const hero::SheetContent& c) {
    if (!c.play) return;
    const QFont font = NotesFont(page);
    const std::size_t shown = GearOnThePage(c, frame.lines);
    for (std::size_t i = 0; i < shown; ++i) {
        page.Text(frame.x, frame.firstBaseline + static_cast<double>(i) * kRule,
                  page.Metrics(font).elidedText(Q(c.play->gear[i]), Qt::ElideRight, frame.width),
                  font, kInk);
    }
    const std::size_t rest = c.play->gear.size() - shown;
    if (rest == 0) return;
    const QString more = rest == 1
                             ? QStringLiteral("… et 1 autre ligne, après le journal")
                             : QStringLiteral("… et %1 autres lignes, après le journal").arg(rest);
    page.Text(frame.x, frame.firstBaseline + static_cast<double>(shown) * kRule, more,
              page.Font(faces::kSans, 9.5, QFont::Normal, true), kMuted);
}

// The hero's page: who the hero is and what it holds above, then what the player fills in at
// the table, or what play has filled in. Returns the notes' area, which the notes are set on,
// and gives the gear's in `gearFrame`.
NotesFlow::Frame FirstPage(Page& page, const QSizeF& pagePoints, const hero::SheetContent& c,
                           NotesFlow::Frame* gearFrame = nullptr) {
    const double left = kSideMargin;
    const double width = pagePoints.width() - 2 * kSideMargin;
    // The hero's name as large as the line lets it be.
    double y = DrawHead(page, left, width,
                        {.kicker = QStringLiteral("Fiche de héros"),
                         .title = Q(c.title),
                         .largest = 26.0,
                         .smallest = 15.0,
                         .subtitle = Q(c.race),
                         .subtitlePoints = 13.0,
                         .subtitleGap = 18.0});

    y = RaceSection(page, left, y + kSectionGap, width, c);

    const double tableWidth = width * 0.56;
    const double sideLeft = left + tableWidth + 30.0;
    const double sideWidth = left + width - sideLeft;
    const double top = y + kSectionGap;
    double firstRow = 0;
    const double tableEnd = AttributeTable(page, left, top, tableWidth, c, firstRow);
    const double sideEnd = AttackAndBalance(page, sideLeft, top, sideWidth, firstRow, c);
    y = std::max(tableEnd, sideEnd);

    const double lowerTop = y + kSectionGap;
    double firstColour = 0;
    const double magicEnd = MagicRows(page, left, lowerTop, tableWidth, c, firstColour);
    const double codeEnd = Code(page, sideLeft, lowerTop, sideWidth, firstColour, c);
    y = std::max(magicEnd, codeEnd);
    y = Verdict(page, left, y + kSectionGap, width, c);

    // At the table: the Point De Vie to tick off beside the purse and the experience, then
    // the equipment beside the notes, down to the footer.
    const double playTop = y + kSectionGap;
    const double pointsEnd = HitPointBoxes(page, left, playTop, tableWidth, c.hitPoints, c.play);
    const double half = (sideWidth - 14.0) / 2.0;
    const double purseEnd =
        WriteIn(page, sideLeft, playTop, half, "Bourse", c.play ? &c.play->purse : nullptr);
    WriteIn(page, sideLeft + half + 14.0, playTop, half, "Expérience",
            c.play ? &c.play->experience : nullptr);
    y = std::max(pointsEnd, purseEnd);

    const double listTop = y + kSectionGap;
    const double bottom = FooterRule(pagePoints) - 10.0;
    const double column = (width - 24.0) / 2.0;
    const NotesFlow::Frame gear = Ruled(page, left, listTop, column, bottom, "Équipement");
    GearLines(page, gear, c);
    if (gearFrame) *gearFrame = gear;
    return Ruled(page, left + column + 24.0, listTop, column, bottom, "Notes");
}

// A page of notes that the hero's page had no room for, or of the journal after them, headed
// with whose they are.
NotesFlow::Frame FurtherPage(Page& page, const QSizeF& pagePoints, const hero::SheetContent& c,
                             std::string_view heading = "Notes (suite)") {
    const double left = kSideMargin;
    const double width = pagePoints.width() - 2 * kSideMargin;
    const double y = DrawHead(page, left, width,
                              {.kicker = QStringLiteral("Fiche de héros"),
                               .title = Q(c.title),
                               .largest = 15.0,
                               .smallest = 15.0});
    return Ruled(page, left, y + kSectionGap, width, FooterRule(pagePoints) - 10.0, heading);
}

// The heading of the pages after the notes: the journal, newest first, then the gear that the
// hero's page had no room for.
std::string_view PlayPagesHeading(const hero::SheetContent& c) {
    return c.play && !c.play->journal.empty() ? "Journal" : "Équipement (suite)";
}

// Their text, a line of the flow each; empty when the hero's page holds all of play.
QString PlayPagesText(const hero::SheetContent& c, std::size_t gearShown) {
    if (!c.play) return {};
    QStringList lines;
    for (const hero::SheetContent::Play::Entry& e : c.play->journal) {
        lines << Q(e.date) + QStringLiteral(" — ") + Q(e.text);
    }
    if (gearShown < c.play->gear.size()) {
        if (!lines.isEmpty()) lines << QString() << QStringLiteral("Équipement (suite) :");
        for (std::size_t i = gearShown; i < c.play->gear.size(); ++i) {
            lines << QStringLiteral("- ") + Q(c.play->gear[i]);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Every page of the hero: its own and the notes' (`notes`), then the journal's (`play`), if any.
struct Flows {
    NotesFlow notes;
    std::optional<NotesFlow> play;
    int Pages() const { return notes.Pages() + (play ? play->Pages() : 0); }
};

// The notes of `c` set on the areas that the hero's page and the pages after it leave them,
// and the journal on pages of its own after them.
Flows FlowOf(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
             const hero::SheetContent& c) {
    Page measure(painter, device, false);
    NotesFlow::Frame gear;
    const NotesFlow::Frame first = FirstPage(measure, pagePoints, c, &gear);
    const NotesFlow::Frame further = FurtherPage(measure, pagePoints, c);
    Flows flows{NotesFlow(Q(c.notes), NotesFont(measure), device, kRule, first, further), {}};
    const QString play = PlayPagesText(c, GearOnThePage(c, gear.lines));
    if (!play.isEmpty()) {
        const NotesFlow::Frame page = FurtherPage(measure, pagePoints, c, PlayPagesHeading(c));
        flows.play.emplace(play, NotesFont(measure), device, kRule, page, page);
    }
    return flows;
}

void DrawPage(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
              const hero::SheetContent& c, const Flows& flows, int number) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    Page page(painter, device);
    const int notesPages = flows.notes.Pages();
    if (number == 0) {
        FirstPage(page, pagePoints, c);
    } else if (number < notesPages) {
        FurtherPage(page, pagePoints, c);
    } else {
        FurtherPage(page, pagePoints, c, PlayPagesHeading(c));
    }
    painter.setPen(kInk);
    if (number < notesPages) {
        flows.notes.Draw(painter, number);
    } else if (flows.play) {
        flows.play->Draw(painter, number - notesPages);
    }
    Footer(page, kSideMargin, pagePoints.width() - 2 * kSideMargin, pagePoints, c, number,
           flows.Pages());
    painter.restore();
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

int SheetPageCount(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
                   const hero::SheetContent& content) {
    return FlowOf(painter, device, pagePoints, content).Pages();
}

void DrawSheet(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
               const hero::SheetContent& content, int number) {
    const Flows flows = FlowOf(painter, device, pagePoints, content);
    DrawPage(painter, device, pagePoints, content, flows, number);
}

bool DrawSheetPages(QPainter& painter, QPagedPaintDevice& device,
                    const hero::SheetContent& content) {
    const QSizeF pagePoints = device.pageLayout().fullRect(QPageLayout::Point).size();
    const Flows flows = FlowOf(painter, device, pagePoints, content);
    for (int number = 0; number < flows.Pages(); ++number) {
        if (number > 0 && !device.newPage()) return false;
        DrawPage(painter, device, pagePoints, content, flows, number);
    }
    return true;
}

bool PaintSheet(QPagedPaintDevice& device, const hero::SheetContent& content) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool drawn = DrawSheetPages(painter, device, content);
    return painter.end() && drawn;
}

}  // namespace print
