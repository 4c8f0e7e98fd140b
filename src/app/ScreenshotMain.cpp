// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <string_view>

#include "ui/Application.h"
#include "ui/FrontEnd.h"

// Renders the two windows off screen, as the program shows them, into PNG files for the
// README: the dialog, the sheet as it opens, the sheet with its race confirmed and the attack
// panel open, and a finished hero. Usage: veldranox-screenshot OUTPUT_FOLDER.
namespace {

bool Save(QWidget* window, const QDir& folder, const char* file) {
    if (!window) {
        std::fprintf(stderr, "veldranox-screenshot: the window for %s is not shown\n", file);
        return false;
    }
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (!window->grab().save(path, "PNG")) {
        std::fprintf(stderr, "veldranox-screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Presses a button of a window as the user does, through the widget.
bool Press(ui::FrontEnd& front, model::WindowId window, std::string_view name) {
    ui::FormWindow* w = front.Window(window);
    const auto id = w && w->Model() ? w->Model()->Find(name) : std::nullopt;
    auto* button = id ? qobject_cast<QAbstractButton*>(w->ControlWidget(*id)) : nullptr;
    if (!button) {
        std::fprintf(stderr, "veldranox-screenshot: no button %.*s to press\n",
                     static_cast<int>(name.size()), name.data());
        return false;
    }
    button->click();
    QApplication::processEvents();
    return true;
}

// A whole hero, as the README's guide for players builds it: an Elfe with every demi-point
// spent on the attributes, five boxes of magic and an attack of 1D12+3.
bool BuildHero(ui::FrontEnd& front) {
    struct Presses {
        std::string_view button;
        int times;
    };
    constexpr Presses kHero[] = {
        {"Option6", 1},   {"Command1", 1},  {"Command3", 3},   {"Command5", 3},  {"Command7", 5},
        {"Command9", 10}, {"Command25", 2}, {"Command11", 10}, {"Check1", 1},    {"Check2", 1},
        {"Check21", 1},   {"Check22", 1},   {"Check23", 1},    {"Command13", 1}, {"Command19", 4},
        {"Command21", 3}, {"Command23", 1}, {"Command11", 8},
    };
    for (const Presses& p : kHero) {
        for (int i = 0; i < p.times; ++i) {
            if (!Press(front, model::WindowId::Form2, p.button)) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veldranox-screenshot OUTPUT_FOLDER\n");
        return 2;
    }
    // The off-screen platform's own screen is smaller than the sheet at a scale factor of 2,
    // which would then scroll its client area: the pictures are drawn on a screen that holds
    // every window whole at either scale.
    const QTemporaryDir screenDir;
    const QString screen = screenDir.filePath(QStringLiteral("screen.json"));
    QFile config(screen);
    if (!screenDir.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "pictures", "x": 0, "y": 0, "width": 3200,
            "height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        std::fprintf(stderr, "veldranox-screenshot: cannot describe the screen to draw on\n");
        return 1;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    ui::ConfigureApplication(app);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "veldranox-screenshot: cannot create %s\n", argv[1]);
        return 1;
    }
    // The heroes built for the pictures are nobody's: they are kept out of the user's recent ones.
    const QTemporaryDir scratch;
    ui::FrontEnd front(scratch.path());
    front.Start();
    QApplication::processEvents();
    if (!Save(front.Window(model::WindowId::Form1), folder, "form1.png")) return 1;
    if (!Press(front, model::WindowId::Form1, "Command1")) return 1;
    if (!Save(front.Window(model::WindowId::Form2), folder, "form2.png")) return 1;
    // The sheet in play: the race confirmed, which shows FICHE, and the attack panel opened.
    if (!Press(front, model::WindowId::Form2, "Command1")) return 1;
    if (!Press(front, model::WindowId::Form2, "Command13")) return 1;
    if (!Save(front.Window(model::WindowId::Form2), folder, "form2-attack.png")) return 1;

    ui::FrontEnd hero(scratch.path());
    hero.Start();
    QApplication::processEvents();
    if (!Press(hero, model::WindowId::Form1, "Command1")) return 1;
    if (!BuildHero(hero)) return 1;
    if (!Save(hero.Window(model::WindowId::Form2), folder, "form2-hero.png")) return 1;
    return 0;
}
