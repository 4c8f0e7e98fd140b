// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PdfCommand.h"

#include <QGuiApplication>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetText.h"
#include "print/PdfExport.h"
#include "faces/BuiltInFaces.h"

namespace app {

namespace {

// Standard error is for the one line that says why no PDF was written; Qt's own notes about
// the session it finds (no runtime folder under cron or ssh, say) would bury it.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "veldranox : %s\n", qPrintable(message));
    }
}

int Refuse(std::string_view path, const std::string& reason) {
    std::fprintf(stderr, "veldranox : « %.*s » : %s\n", static_cast<int>(path.size()), path.data(),
                 reason.c_str());
    return 1;
}

// The PDF as a whole on standard output, for `veldranox --pdf HERO - | lpr`.
int WriteToStandardOutput(const QByteArray& pdf) {
    if (pdf.isEmpty()) return Refuse("-", "le PDF n'a pas pu être dessiné");
    std::string_view rest(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    while (!rest.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Refuse("-", "la sortie standard refuse le PDF : " + hero::SystemReason(errno));
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

std::optional<int> RunPdfCommand(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--pdf") return std::nullopt;
    if (argc != 4) {
        std::fputs("veldranox : il faut un fichier de héros et le PDF à écrire : "
                   "veldranox --pdf HÉROS.veldranox FICHE.pdf\n",
                   stderr);
        return 1;
    }
    const std::string heroPath = argv[2];
    const std::string pdfPath = argv[3];
    // Checked before anything is read: the page would take the hero's place.
    if (pdfPath != "-" && hero::SameFile(heroPath, pdfPath)) {
        return Refuse(pdfPath, "c'est le fichier du héros lui-même : il n'est pas remplacé par "
                               "le PDF");
    }

    // The hero is read and checked exactly as the sheet opens a file, before Qt starts.
    std::string bytes;
    if (std::string reason = hero::ReadFileBounded(heroPath, hero::kMaxFileBytes, bytes);
        !reason.empty()) {
        return Refuse(heroPath, reason);
    }
    hero::ReplaySheet replay;
    hero::HeroRead read;
    if (std::string reason = hero::ReadHeroFile(bytes, replay, read); !reason.empty()) {
        return Refuse(heroPath, reason);
    }
    const hero::SheetContent content = hero::SheetContentOf(hero::Summarise(replay.Model()), read.name);

    // Fonts need Qt's application object, which needs a platform: the offscreen one asks for
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    // The page is set in the faces built into the program, whatever fonts the system has.
    faces::RegisterBuiltInFaces();
    if (pdfPath == "-") return WriteToStandardOutput(print::SheetPdf(content));
    if (std::string reason = print::ExportPdf(pdfPath, content); !reason.empty()) {
        return Refuse(pdfPath, reason);
    }
    return 0;
}

}  // namespace app
