#include <QApplication>
#include <QFile>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/StartupProbe.h"
#include "ui/Application.h"
#include "ui/FrontEnd.h"

// The program reads its own arguments: Qt is handed the program's name alone, so that no
// option of Qt's own is read from them.
int main(int argc, char** argv) {
    const app::StartRequest request =
        app::ParseCommandLine({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (!request.error.empty()) {
        std::fprintf(stderr, "veldranox : %s\n%s", request.error.c_str(), app::Usage());
        return 2;
    }
    if (request.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The user's data folder, where the recent heroes are kept, is named after this.
    QCoreApplication::setApplicationName(QStringLiteral("veldranox"));
    ui::ConfigureApplication(app);
    ui::FrontEnd front;
    if (request.heroFile.empty()) {
        front.Start();
    } else {
        front.StartWith(QFile::decodeName(request.heroFile.c_str()));
    }
    app::WatchStartup(front);
    return QApplication::exec();
}
