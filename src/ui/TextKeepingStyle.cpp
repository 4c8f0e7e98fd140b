#include "ui/TextKeepingStyle.h"

#include <QHashFunctions>
#include <QPainter>

namespace ui {

TextKeepingStyle::TextKeepingStyle(QStyle* base) : QProxyStyle(base) {}

std::size_t TextKeepingStyle::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, k.text, k.font, k.dpi, k.flags, k.room.width(), k.room.height());
}

void TextKeepingStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    if (text.isEmpty()) return;
    // A direction forced or the painter's own: a right-to-left one mirrors the alignment.
    const bool leftToRight =
        (flags & Qt::TextForceLeftToRight) || painter->layoutDirection() == Qt::LeftToRight;
    if (!leftToRight || (flags & Qt::TextForceRightToLeft)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    if (kept_.size() >= kMostKept) kept_.clear();
    Key key{text, painter->font(), painter->device()->logicalDpiY(), flags, rect.size()};
    std::unique_ptr<LaidOutText>& laidOut = kept_[key];
    if (!laidOut) laidOut = std::make_unique<LaidOutText>();
    if (!laidOut->Prepare(key.text, key.font, flags, key.room)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The pen as Fusion sets it: the role's brush at the painter's pen width, whether enabled
    // or not (the palette's colour group already tells).
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole) {
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    }
    laidOut->Draw(*painter, rect);
    painter->setPen(saved);
}

}  // namespace ui
