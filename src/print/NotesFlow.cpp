// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/NotesFlow.h"

#include <QPainter>
#include <QStringList>
#include <QTextOption>

namespace print {

// Sets the notes once, in the constructor, and keeps each line with its page and baseline; Draw
// then only picks the lines of the page asked for. The frame is looked up afresh for every line,
// so a paragraph that runs over to a further page takes that page's width and baselines. The
// layouts are kept beside the lines because a QTextLine only refers to the QTextLayout that made
// it.
NotesFlow::NotesFlow(const QString& notes, const QFont& font, QPaintDevice& device, double leading,
                     Frame first, Frame further) {
    if (notes.isEmpty()) return;
    // A page with no room for a line would never end the flow.
    if (further.lines < 1) further.lines = 1;
    int page = 0;
    int row = 0;
    const auto frame = [&]() -> const Frame& { return page == 0 ? first : further; };
    const auto next = [&] {
        if (++row >= frame().lines) {
            ++page;
            row = 0;
        }
    };
    if (first.lines < 1) page = 1;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString text = notes;
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.trimmed().isEmpty()) {
            next();
            continue;
        }
        auto layout = std::make_unique<QTextLayout>(paragraph, font, &device);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(frame().width);
            line.setPosition(QPointF(0, 0));
            placed_.push_back(
                {line, page, QPointF(frame().x, frame().firstBaseline + row * leading)});
            // Counted only when a line is placed: next() may already have turned to a page that
            // stays empty, as after blank lines at the end.
            pages_ = page + 1;
            next();
        }
        layout->endLayout();
        layouts_.push_back(std::move(layout));
    }
}

void NotesFlow::Draw(QPainter& painter, int page) const {
    for (const Placed& p : placed_) {
        if (p.page != page) continue;
        // QTextLine::draw takes the top of the line, so the ascent is taken off to bring the
        // letters onto the ruled baseline.
        p.line.draw(&painter, p.baseline - QPointF(0, p.line.ascent()));
    }
}

}  // namespace print
