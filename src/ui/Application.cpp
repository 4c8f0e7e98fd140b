#include "ui/Application.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "forms/Fonts.h"
#include "ui/FontStandIns.h"

namespace ui {

void ConfigureApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    QApplication::setFont(StandInFont(forms::kSansSerif));
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace ui
