// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "faces/BuiltInFaces.h"
#include "forms/Fonts.h"
#include "ui/FontStandIns.h"
#include "ui/ContainerAccessible.h"
#include "ui/ReaderSieve.h"
#include "ui/ScreenKeeper.h"
#include "ui/SpokenNews.h"
#include "ui/ButtonAccessible.h"
#include "ui/ExtensionIcon.h"
#include "ui/ProgramIcon.h"
#include "ui/QtTextsInFrench.h"

namespace ui {

QPalette OwnPalette() {
    // Fusion's standard palette leaves every role unset, which Qt then takes from the desktop:
    // each is set here by name.
    static const QPalette own = [] {
        QPalette standard;
        if (QStyle* fusion = QStyleFactory::create("Fusion")) {
            standard = fusion->standardPalette();
            delete fusion;
        }
        QPalette set;
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto role = static_cast<QPalette::ColorRole>(r);
                set.setBrush(group, role, standard.brush(group, role));
            }
        }
        return set;
    }();
    return own;
}

void ConfigureApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(new ExtensionIconStyle(fusion));
    }
    QApplication::setPalette(OwnPalette());
    if (!faces::RegisterBuiltInFaces()) {
        qWarning(
            "veldranox : les polices intégrées n'ont pas pu être chargées ; des textes "
            "risquent d'être coupés.");
    }
    QApplication::setFont(StandInFont(forms::kSansSerif));
    InstallFrenchQtTexts(app);
    InstallButtonAccessibility();
    InstallContainerAccessibility();
    InstallNewsAccessibility();
    InstallReaderSieve();
    InstallScreenKeeper();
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
