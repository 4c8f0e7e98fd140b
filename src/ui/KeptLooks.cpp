/*
 * Lets a control repaint itself from pixels kept from an earlier paint. For() comes first in each
 * paint: it notes in target_ where the paint lands and returns a look, to which the caller adds
 * text and state. PaintKept() then tries the copy; when it returns false, Paint() draws in place,
 * or into an image from Keep() if SeenBefore() knows the look. SameBeneath() and Keep() read
 * target_, so a For() that returned nullopt must not be followed by either call.
 */
#include "ui/KeptLooks.h"

#include <QBrush>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

bool Whole(qreal x) {
    return x == std::floor(x);
}

}  // namespace

std::optional<Look> KeptLooks::For(const QPainter& painter, const QWidget& widget) {
    // Kept pixels can be compared and copied exactly only when the paint goes to a QImage in
    // memory, so other engines and devices end here.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return std::nullopt;
    const QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return std::nullopt;
    const qreal ratio = device->devicePixelRatio();
    // The widget's corner falls on a device pixel and its pixels map one to one.
    const QTransform toDevice = painter.deviceTransform();
    // Rotation and shear are above TxScale and refused, as is any scale besides the device ratio.
    // A ratio of 2 with an offset of 20 passes; a ratio of 1.5 does not.
    if (ratio < 1 || !Whole(ratio) || toDevice.type() > QTransform::TxScale ||
        toDevice.m11() != ratio || toDevice.m22() != ratio || !Whole(toDevice.dx()) ||
        !Whole(toDevice.dy())) {
        return std::nullopt;
    }
    const auto* image = static_cast<const QImage*>(device);
    const QRect rect(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()),
                     static_cast<int>(widget.width() * ratio),
                     static_cast<int>(widget.height() * ratio));
    const QRegion clip = engine->systemClip();
    // An empty system clip means that nothing is clipped, so the whole rectangle counts. Cutting
    // it to the image keeps the scan lines read by SameBeneath() within bounds.
    target_ = {image, rect, (clip.isEmpty() ? QRegion(rect) : clip & rect) & image->rect()};

    Look look;
    look.font = widget.font();
    look.dpi = widget.logicalDpiY();
    look.size = widget.size();
    look.ratio = static_cast<int>(ratio);
    look.format = image->format();
    const QPalette& palette = widget.palette();
    // The key is the cheap test. When it differs, the palettes are compared by value, and the
    // brushes are read again only if they differ too. A zero key means nothing was read yet, so
    // the default palette_ cannot pass for a palette already read.
    if (palette.cacheKey() != paletteKey_) {
        if (paletteKey_ == 0 || !(palette == palette_)) {
            paletteSolid_ = true;
            for (int group = 0; group < QPalette::NColorGroups; ++group) {
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    const QBrush& brush = palette.brush(static_cast<QPalette::ColorGroup>(group),
                                                        static_cast<QPalette::ColorRole>(role));
                    colours_[static_cast<std::size_t>(group * QPalette::NColorRoles + role)] =
                        brush.color().rgba();
                    paletteSolid_ = paletteSolid_ && (brush.style() == Qt::SolidPattern ||
                                                      brush.style() == Qt::NoBrush);
                }
            }
        }
        palette_ = palette;
        paletteKey_ = palette.cacheKey();
    }
    // This comes after the key is stored, so a palette with a texture or gradient is refused at
    // each paint without being scanned again.
    if (!paletteSolid_) return std::nullopt;
    look.palette = colours_;
    look.colourGroup = palette.currentColorGroup();
    return look;
}

bool KeptLooks::PaintKept(QPainter& painter, const Look& look) {
    if (!keeping_) return false;
    const auto kept =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.look == look; });
    if (kept == kept_.end() || !SameBeneath(*kept)) return false;
    // Moves the look found to the front and shifts those before it back by one: a hit on C in A,
    // B, C gives C, A, B. Keep() relies on this order when it drops the last.
    std::rotate(kept_.begin(), kept, kept + 1);
    painter.drawImage(QPoint(0, 0), kept_.front().pixels);
    ++copiesPainted_;
    return true;
}

bool KeptLooks::SameBeneath(const Kept& kept) const {
    if (cover_ == Cover::Whole) return true;
    const QImage& device = *target_.device;
    // Offsets are in bytes: at 4 bytes a pixel, a part starting 3 pixels right of the control's
    // left edge is compared from byte 12 of the kept row.
    const int bytesPerPixel = device.depth() / 8;
    for (const QRect& r : target_.painted) {
        const auto bytes = static_cast<std::size_t>(r.width() * bytesPerPixel);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar* now = device.constScanLine(y) + r.left() * bytesPerPixel;
            const uchar* then = kept.beneath.constScanLine(y - target_.rect.top()) +
                                (r.left() - target_.rect.left()) * bytesPerPixel;
            if (std::memcmp(now, then, bytes) != 0) return false;
        }
    }
    return true;
}

bool KeptLooks::SeenBefore(const Look& look) {
    // Two looks sharing a digest do no harm: one is merely kept a paint early, since PaintKept()
    // compares whole looks.
    const std::size_t digest =
        qHashMulti(0, look.text, look.font, look.dpi, look.size.width(), look.size.height(),
                   look.ratio, static_cast<int>(look.format),
                   qHashBits(look.palette.data(), sizeof(look.palette)), look.colourGroup,
                   look.state, look.features, look.focus);
    const auto seen = std::find(seen_.begin(), seen_.end(), digest);
    if (seen != seen_.end()) {
        *seen = 0;
        return true;
    }
    // The digests form a ring: after slot 15 the next is 0, overwriting the oldest.
    seen_[nextSeen_] = digest;
    nextSeen_ = (nextSeen_ + 1) % seen_.size();
    return false;
}

QImage& KeptLooks::Keep(const Look& look) {
    const auto older =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.look == look; });
    // An equal look is still here when what lay beneath it changed. Removing it, or the last of a
    // full list, leaves room for one insertion within kMostKept.
    if (older != kept_.end()) {
        kept_.erase(older);
    } else if (kept_.size() == kMostKept) {
        kept_.pop_back();
    }
    Kept kept{look, {}, {}};
    if (cover_ == Cover::Whole) {
        // These pixels start uninitialised, which is sound only because a whole cover draws over
        // each of them.
        kept.pixels = QImage(look.size * look.ratio, look.format);
    } else {
        // Outside the part being painted the device may still hold the control's last paint;
        // those pixels are never compared, and never copied.
        kept.beneath = target_.device->copy(target_.rect);
        // The two images share their data until the painter writes to pixels, which then detaches,
        // leaving beneath as it was.
        kept.pixels = kept.beneath;
    }
    kept.pixels.setDevicePixelRatio(look.ratio);
    // A font takes its size in pixels from the resolution of the device it is drawn on.
    const int dotsPerMeter = static_cast<int>(std::lround(look.dpi / 0.0254));
    kept.pixels.setDotsPerMeterX(dotsPerMeter);
    kept.pixels.setDotsPerMeterY(dotsPerMeter);
    kept_.insert(kept_.begin(), std::move(kept));
    // The reference holds only until kept_ is next changed or reordered.
    return kept_.front().pixels;
}

void KeptLooks::Begin(QPainter& apart, const QPainter& onWidget) {
    apart.setLayoutDirection(onWidget.layoutDirection());
    apart.setRenderHints(onWidget.renderHints());
    apart.setFont(onWidget.font());
    apart.setPen(onWidget.pen());
    apart.setBrush(onWidget.brush());
    apart.setBackground(onWidget.background());
}

}  // namespace ui
