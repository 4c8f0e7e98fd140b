#include <QApplication>

#include "app/GraphicalSession.h"
#include "app/PdfCommand.h"
#include "app/WindowsDestroyedFromOutside.h"
#include "ui/Application.h"
#include "ui/FrontEnd.h"

// The program takes no command line but the PDF export: Qt is handed the program's name alone,
// so that no option of Qt's own is read from it either.
int main(int argc, char** argv) {
    if (const auto status = app::RunPdfCommand(argc, argv)) return *status;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const auto app = app::OpenGraphicalSession(qtArgc, qtArgv);
    ui::ConfigureApplication(*app);
    ui::FrontEnd front;
    app::WindowsDestroyedFromOutside destroyed(front);
    app->installNativeEventFilter(&destroyed);
    front.Start();
    return QApplication::exec();
}
