// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/GraphicalSession.h"
#include "app/PdfCommand.h"
#include "app/WindowsDestroyedFromOutside.h"
#include "ui/Application.h"
#include "ui/FrontEnd.h"
#include "ui/HeroFileIo.h"

// The program reads its own arguments: Qt is handed the program's name alone, so that no
// option of Qt's own is read from them. The exports need no display and come first.
int main(int argc, char** argv) {
    if (const auto status = app::RunExportCommand(argc, argv)) return *status;
    if (const auto status = app::RunPdfCommand(argc, argv)) return *status;
    const app::StartRequest request =
        app::ParseCommandLine({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (!request.error.empty()) {
        std::fprintf(stderr, "veldranox : %s\n%s", request.error.c_str(), app::Usage());
        return 2;
    }
    if (request.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const auto app = app::OpenGraphicalSession(qtArgc, qtArgv);
    ui::ConfigureApplication(*app);
    ui::FrontEnd front;
    app::WindowsDestroyedFromOutside destroyed(front);
    app->installNativeEventFilter(&destroyed);
    if (!request.heroFile.empty()) {
        // The name's own bytes, whatever they are: a file named in Latin-1 opens too.
        front.StartWith(ui::PathFromNative(request.heroFile));
    } else if (!request.code.empty()) {
        front.StartWithCode(QString::fromLocal8Bit(request.code.c_str()));
    } else if (request.place == app::StartPlace::NewHero) {
        front.StartFresh();
    } else if (request.place == app::StartPlace::OpenHero) {
        front.StartFresh();
        front.AskToOpen();
    } else {
        front.Start();
    }
    if (request.play) front.AskToPlay();
    return QApplication::exec();
}
