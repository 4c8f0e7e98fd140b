// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExtensionIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "ui/PaintedIconEngine.h"

namespace ui {

namespace {

// "»", drawn as two strokes: it points right for a bar laid across, down for one laid down.
class ChevronEngine final : public PaintedIconEngine {
public:
    explicit ChevronEngine(bool across) : across_(across) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The pen and the render hint set below belong to the caller's painter, so they are put
        // back at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Read at each paint, not kept in the engine, so the stroke takes the palette's colour of
        // that moment. Only the disabled mode has its own colour; the other modes share the active
        // one.
        const QPalette palette = QGuiApplication::palette();
        painter->setPen(
            QPen(palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                               QPalette::ButtonText),
                 1.2));
        const QRectF r = QRectF(rect).adjusted(rect.width() * 0.25, rect.height() * 0.25,
                                               -rect.width() * 0.25, -rect.height() * 0.25);
        // The second stroke starts at 0.45 and each is 0.55 deep, so together they just fill the
        // inner rectangle. In a 16 by 16 icon laid across, that runs from 4 to 12: the strokes
        // start at 4 and 7.6, with tips at 8.4 and 12.
        for (const double at : {0.0, 0.45}) {
            if (across_) {
                const double x = r.left() + at * r.width();
                painter->drawPolyline(QPolygonF{{x, r.top()},
                                                {x + 0.55 * r.width(), r.center().y()},
                                                {x, r.bottom()}});
            } else {
                const double y = r.top() + at * r.height();
                painter->drawPolyline(QPolygonF{{r.left(), y},
                                                {r.center().x(), y + 0.55 * r.height()},
                                                {r.right(), y}});
            }
        }
        painter->restore();
    }

    // The direction is the engine's whole state; the caller owns the copy.
    QIconEngine* clone() const override { return new ChevronEngine(across_); }
    QString key() const override { return QStringLiteral("veldranox-chevron"); }

private:
    bool across_;
};

}  // namespace

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // QIcon takes ownership of the engine.
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new ChevronEngine(true));
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ChevronEngine(false));
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace ui
