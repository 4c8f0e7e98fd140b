#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "forms/Fonts.h"
#include "ui/FontStandIns.h"
#include "ui/OptionAccessible.h"

namespace ui {

void ConfigureApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    if (!RegisterStandInFonts()) {
        qWarning("veldranox : les polices intégrées n'ont pas pu être chargées ; des textes "
                 "risquent d'être coupés.");
    }
    QApplication::setFont(StandInFont(forms::kSansSerif));
    InstallFrenchQtTexts(app);
    InstallOptionAccessibility();
    app.setQuitOnLastWindowClosed(false);
}

bool InstallFrenchQtTexts(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace ui
