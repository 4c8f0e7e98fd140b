// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GraphicalSession.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

[[noreturn]] void NoSession(const std::string& reason) {
    std::fprintf(stderr,
                 "veldranox : ce programme a besoin d'une session graphique, et il n'en trouve "
                 "pas : %s.\n"
                 "Lancez-le depuis le bureau ; pour des essais sans écran, lancez-le avec "
                 "QT_QPA_PLATFORM=offscreen.\n",
                 reason.c_str());
    // Nothing of the half-built application is worth tearing down.
    std::_Exit(1);
}

// The platforms that Qt tries in turn: QT_QPA_PLATFORM ("xcb", "wayland;xcb", each maybe with
// options after a colon), or the default of Debian's Qt, xcb, when it is unset or empty.
std::vector<std::string> Platforms() {
    std::vector<std::string> names;
    const QStringList entries =
        QString::fromStdString(Env("QT_QPA_PLATFORM")).split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        names.push_back(entry.section(u':', 0, 0).trimmed().toStdString());
    }
    return names;
}

// The reason no platform can open a window, or an empty text while one might. Only what is
// certain is judged here; whatever else fails, Qt's failure to start is caught below.
std::string MissingDisplay() {
    const std::vector<std::string> platforms = Platforms();
    const bool onlyXcb = platforms.empty() ? Env("WAYLAND_DISPLAY").empty()
                                           : platforms == std::vector<std::string>{"xcb"};
    if (!onlyXcb || !Env("DISPLAY").empty()) return {};
    if (!IsSet("DISPLAY")) return "la variable DISPLAY n'est pas définie";
    return "la variable DISPLAY est vide";
}

std::string FailedPlatform() {
    const std::vector<std::string> platforms = Platforms();
    if (platforms.empty() || platforms == std::vector<std::string>{"xcb"}) {
        return "l'affichage « " + Env("DISPLAY") + " » ne répond pas";
    }
    return "la plateforme graphique « " + Env("QT_QPA_PLATFORM") + " » n'a pas pu démarrer";
}

// While the application is being built, Qt's messages are held back: its English account of a
// platform that failed gives way to the program's own, and the rest is passed on once the
// application stands.
QtMessageHandler previousHandler = nullptr;
// A context cannot be copied; its texts are Qt's own static strings, which outlive the start.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<Held>* held = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) NoSession(FailedPlatform());
    held->push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> OpenGraphicalSession(int& argc, char** argv) {
    if (const std::string reason = MissingDisplay(); !reason.empty()) NoSession(reason);
    std::vector<Held> messages;
    held = &messages;
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    held = nullptr;
    for (const Held& m : messages) {
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                          m.text);
    }
    return application;
}

}  // namespace app
