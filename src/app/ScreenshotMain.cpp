#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "forms/Form1.h"
#include "ui/Application.h"
#include "ui/FrontEnd.h"

// Renders the two windows off screen, as the program shows them, into PNG files for the
// README: veldranox-screenshot OUTPUT_FOLDER.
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veldranox-screenshot OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    ui::ConfigureApplication(app);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "veldranox-screenshot: cannot create %s\n", argv[1]);
        return 1;
    }
    ui::FrontEnd front;
    front.Start();
    QApplication::processEvents();
    if (!Save(front.Window(model::WindowId::Form1), folder, "form1.png")) return 1;
    front.Program().Click(forms::form1::Id("Command1"));
    QApplication::processEvents();
    if (!Save(front.Window(model::WindowId::Form2), folder, "form2.png")) return 1;
    return 0;
}
