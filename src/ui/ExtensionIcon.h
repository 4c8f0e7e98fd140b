// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// Fusion as it is, but for the icon of the button that a menu bar or a tool bar shows when its
// entries do not fit: Fusion's is a picture from Qt's resources, and asking for it loads the
// image plugins and their libraries at every start, for a button that a sheet as wide as its
// menus never shows. This one is drawn when it is shown: a chevron in the palette's text colour.
class ExtensionIconStyle final : public QProxyStyle {
public:
    explicit ExtensionIconStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace ui
