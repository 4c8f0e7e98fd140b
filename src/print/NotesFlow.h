// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace print {

// The player's notes set on ruled lines, as a hand would write them: the page's own notes
// area first, then as many further pages as they take. Each of the player's lines starts a
// new ruled line; a line too long for the measure wraps at a word, or anywhere in a word that
// is longer than the measure.
class NotesFlow {
public:
    // Ruled lines `leading` apart, the first baseline at `firstBaseline`.
    struct Frame {
        double x = 0;
        double firstBaseline = 0;
        double width = 0;
        int lines = 0;
    };

    // `first` is the notes area of the hero's page, `further` that of every page after it.
    NotesFlow(const QString& notes, const QFont& font, QPaintDevice& device, double leading,
              Frame first, Frame further);

    // The pages the notes are set on: 1 when they fit the hero's page (or there are none).
    int Pages() const { return pages_; }
    // Draws the lines that fall on page `page` (0 for the hero's page).
    void Draw(QPainter& painter, int page) const;

private:
    struct Placed {
        QTextLine line;
        int page;
        QPointF baseline;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<Placed> placed_;
    int pages_ = 1;
};

}  // namespace print
