// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/PaintedIconEngine.h"

namespace ui {

namespace {

constexpr auto kIconFile = ":/icons/io.github.veldranox.Veldranox.svg";

// Draws the icon from its SVG at the size asked for, when it is asked for: a window system
// that shows no icon (off screen) never pays for the pixmaps, one that does gets each size
// drawn sharp rather than scaled from another.
class SvgIconEngine final : public PaintedIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer svg{QString::fromLatin1(kIconFile)};
        if (svg.isValid()) svg.render(painter, rect);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new SvgIconEngine; }
    QString key() const override { return QStringLiteral("veldranox-svg"); }
};

}  // namespace

// The SVG is not read here, at the start, but at the first size a window system asks for.
QIcon ProgramIcon() { return QIcon(new SvgIconEngine); }

}  // namespace ui
