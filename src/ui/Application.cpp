// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include "faces/BuiltInFaces.h"
#include "forms/Fonts.h"
#include "ui/FontStandIns.h"
#include "ui/ContainerAccessible.h"
#include "ui/ButtonAccessible.h"
#include "ui/ExtensionIcon.h"
#include "ui/ProgramIcon.h"
#include "ui/QtTextsInFrench.h"

namespace ui {

void ConfigureApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(new ExtensionIconStyle(fusion));
        QApplication::setPalette(fusion->standardPalette());
    }
    if (!faces::RegisterBuiltInFaces()) {
        qWarning("veldranox : les polices intégrées n'ont pas pu être chargées ; des textes "
                 "risquent d'être coupés.");
    }
    QApplication::setFont(StandInFont(forms::kSansSerif));
    InstallFrenchQtTexts(app);
    InstallButtonAccessibility();
    InstallContainerAccessibility();
    // Task bars find the program's desktop entry by these: the desktop file's name, and on
    // X11 the class of the windows, which Qt takes from the application's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.veldranox.Veldranox"));
    QCoreApplication::setApplicationName(QStringLiteral("io.github.veldranox.Veldranox"));
    QApplication::setWindowIcon(ProgramIcon());
    app.setQuitOnLastWindowClosed(false);
}

bool InstallFrenchQtTexts(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QtTextsInFrench;
    translator->setParent(&app);
    if (!translator->Load(QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace ui
