#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QSize>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// Everything a control's drawing reads, and the pixels it draws on: two equal looks are drawn
// alike. The control adds what it draws from (its text and state) to what For() gives.
struct Look {
    QString text;
    QFont font;
    int dpi = 0;  // fonts that differ only in resolution compare equal
    QSize size;
    int ratio = 1;  // device pixels to the pixel
    QImage::Format format = QImage::Format_Invalid;
    // Every colour of the palette and the group drawn with: a style reads many of them.
    std::array<QRgb, std::size_t{QPalette::NColorGroups} * QPalette::NColorRoles> palette{};
    int colourGroup = 0;
    int state = 0;     // the style's state flags
    int features = 0;  // the style's features of a button
    bool focus = false;
    friend bool operator==(const Look&, const Look&) = default;
};

// The looks a control was drawn with, kept as pixels and painted again with one copy. Laying a
// long caption out, shaping its glyphs and drawing Fusion's gradients cost tens to hundreds of
// times more than copying the result, and a control goes back and forth between a few looks:
// a race's texts, a box ticked and not, a button enabled and not.
//
// The copy is exact: a control that leaves pixels of what lies beneath it (the frame's colour,
// a neighbour it overlaps by a pixel) is drawn over a copy of those pixels, and that drawing is
// copied again only where what lies beneath is still the same.
//
// A look is kept only once it is drawn a second time, so that the looks drawn once (most of
// them, at the first paint of a window) cost no memory; a control keeps a few of them.
class KeptLooks {
public:
    // Whether the control's drawing covers every pixel of its rectangle, as a label's does.
    enum class Cover { Whole, Partial };
    explicit KeptLooks(Cover cover) : cover_(cover) {}

    // Begins a paint on the painter just begun on the widget: its look apart from the text and
    // state, or nullopt if pixels drawn apart and copied would not be those drawn in place (a
    // paint device other than Qt's raster images, or a ratio of device pixels that is not
    // whole, where the control may start inside a device pixel).
    std::optional<Look> For(const QPainter& painter, const QWidget& widget);

    // Paints the kept pixels of the look; false if they are not kept.
    bool PaintKept(QPainter& painter, const Look& look);

    // Paints the look with `draw`, which draws as on a painter just begun on the control: in
    // place, or into pixels kept from then on if the look was drawn lately.
    template <class Draw>
    void Paint(QPainter& painter, const Look& look, Draw&& draw) {
        if (!keeping_ || !SeenBefore(look)) {
            draw(painter);
            return;
        }
        QImage& pixels = Keep(look);
        QPainter apart(&pixels);
        Begin(apart, painter);
        draw(apart);
        apart.end();
        painter.drawImage(QPoint(0, 0), pixels);
    }

    // Whether looks are kept, as they are unless told otherwise; while they are not, every
    // look is drawn in place, which is what kept pixels are compared with.
    static void SetKeeping(bool keeping) { keeping_ = keeping; }
    // How many paints so far were copies of kept pixels, in all the controls.
    static std::size_t CopiesPainted() { return copiesPainted_; }

private:
    struct Kept {
        Look look;
        QImage beneath;  // for a partial cover, the device pixels it was drawn over
        QImage pixels;
    };
    // Where the paint at hand lands: the device's image, the control's rectangle on it and the
    // part of it being painted.
    struct Target {
        const QImage* device = nullptr;
        QRect rect;
        QRegion painted;
    };
    // A control has a few looks in turn; a label that shows each race's text has eight.
    static constexpr std::size_t kMostKept = 8;
    static constexpr std::size_t kRemembered = 16;

    bool SeenBefore(const Look& look);
    // Whether the device still holds, where it is painted, what the look was drawn over.
    bool SameBeneath(const Kept& kept) const;
    // The pixels to draw the look into, kept in place of the look's older pixels or of the
    // least recently used: for a partial cover, a copy of what lies beneath.
    QImage& Keep(const Look& look);
    // Gives the painter on the kept pixels what Qt gives a painter begun on the widget.
    static void Begin(QPainter& apart, const QPainter& onWidget);

    Cover cover_;
    Target target_;
    std::vector<Kept> kept_;  // the most recently painted first
    // The widget's palette when its colours were last read: reading them costs more than
    // copying a small look, and a palette is copied far more often than it changes.
    QPalette palette_;
    qint64 paletteKey_ = 0;
    // Whether every brush is a plain colour, or none: the colours alone do not tell a texture
    // or a gradient from another.
    bool paletteSolid_ = true;
    std::array<QRgb, std::size_t{QPalette::NColorGroups} * QPalette::NColorRoles> colours_{};
    // A digest of the looks drawn lately that were not kept, to know a look drawn again.
    std::array<std::size_t, kRemembered> seen_{};
    std::size_t nextSeen_ = 0;

    // The widgets live in the one thread of the user interface.
    inline static bool keeping_ = true;
    inline static std::size_t copiesPainted_ = 0;
};

}  // namespace ui
