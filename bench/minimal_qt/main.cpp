// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include "FirstPaint.h"

// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// like the start-up dialog, one group box of eight option buttons and a push button. It ends as
// the program's start-up probe does, printing "painted" once its window has been painted.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.setGeometry(400, 300, 240, 300);
    const QStringList size = qEnvironmentVariable("MINIMAL_QT_SIZE").split('x');
    if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
    auto* group = new QGroupBox("Group", &window);
    group->setGeometry(8, 8, 224, 240);
    for (int i = 0; i < 8; ++i) {
        auto* option = new QRadioButton(QString("Option %1").arg(i + 1), group);
        option->setGeometry(8, 20 + 26 * i, 200, 22);
        option->setChecked(i == 0);
    }
    auto* button = new QPushButton("OK", &window);
    button->setGeometry(8, 256, 100, 30);
    new bench::FirstPaint(window);
    window.show();
    return QApplication::exec();
}
