#include <QApplication>
#include <gtest/gtest.h>

#include "ui/Application.h"

// One application for every test of the windows, drawn off screen unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VELDRANOX_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VELDRANOX_TEST_SCALE_FACTOR);  // as on a high-density screen
#endif
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
