// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include "ui/Application.h"

// A screen that holds every window at its place, unless the build asks for another.
#ifndef VELDRANOX_TEST_SCREEN_WIDTH
#define VELDRANOX_TEST_SCREEN_WIDTH 1920
#define VELDRANOX_TEST_SCREEN_HEIGHT 1200
#endif

// One application for every test of the windows, drawn off screen unless told otherwise.
int main(int argc, char** argv) {
    // The off-screen platform's screen is 800 x 600 unless told otherwise, smaller than the
    // sheet, which would then be moved to fit; the tests get a screen of their own size.
    QTemporaryDir screenDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = screenDir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (screenDir.isValid() && file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0,
                "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(VELDRANOX_TEST_SCREEN_WIDTH)
                           .arg(VELDRANOX_TEST_SCREEN_HEIGHT)
                           .toUtf8());
            file.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
#ifdef VELDRANOX_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VELDRANOX_TEST_SCALE_FACTOR);  // as on a high-density screen
#endif
    // Nothing a test does reaches the user's own folders: the process has a home of its own,
    // whose data folder (and so the desktop's trash), settings and documents are scratch.
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    for (const auto& [variable, folder] : {std::pair{"HOME", ""},
                                           {"XDG_DATA_HOME", "/data"},
                                           {"XDG_CONFIG_HOME", "/config"},
                                           {"XDG_CACHE_HOME", "/cache"}}) {
        const QString path = home.path() + QLatin1String(folder);
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
