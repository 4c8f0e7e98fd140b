// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PdfCommand.h"

#include <QGuiApplication>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/Refusal.h"
#include "faces/BuiltInFaces.h"
#include "hero/FileIo.h"
#include "hero/HeroOnPaper.h"
#include "hero/OutputRule.h"
#include "hero/SheetText.h"
#include "print/PdfExport.h"

namespace app {

namespace {

// Standard error is for the lines that say why no PDF was written; Qt's own notes about the
// session it finds (no runtime folder under cron or ssh, say) would bury them.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "veldranox : %s\n", qPrintable(message));
    }
}

constexpr std::array<std::string_view, 1> kPdfSuffixes{".pdf"};

// The system's name of standard output stands for it too.
bool IsPdfOutput(std::string_view arg) {
    return hero::IsOutputName(arg, kPdfSuffixes) || arg == "/dev/stdout";
}

// What the command line asks for: the PDF to write and the heroes to put in it.
struct PdfRequest {
    std::string output;
    std::vector<std::string> heroes;
    bool party = false;  // the party's page first, as `--pdf OUT.pdf HERO...` asks
};

// The output is the argument that ends in ".pdf" (any case) or is "-": the first (which wins
// when the last is one too), then `--pdf OUT.pdf HERO...`; else the last, and with one hero
// that is the older `--pdf HERO OUT.pdf`. An output named otherwise is never guessed: it may
// be another hero's file.
std::optional<PdfRequest> ReadRequest(int argc, char** argv) {
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (args.size() < 2) return std::nullopt;
    if (IsPdfOutput(args.front())) {
        return PdfRequest{args.front(), {args.begin() + 1, args.end()}, true};
    }
    if (IsPdfOutput(args.back())) {
        return PdfRequest{args.back(), {args.begin(), args.end() - 1}, args.size() > 2};
    }
    return std::nullopt;
}

// The PDF as a whole on standard output, for `veldranox --pdf HERO - | lpr`.
int WriteToStandardOutput(const QByteArray& pdf) {
    if (pdf.isEmpty()) return Refuse("-", "le PDF n'a pas pu être dessiné");
    std::string_view rest(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    while (!rest.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        // SIGPIPE is ignored for this command: a reader that went away is a reason, not a death.
        if (n < 0 && errno == EPIPE) {
            return Refuse("-",
                          "le programme qui lisait la sortie standard l'a fermée avant la "
                          "fin du PDF");
        }
        if (n <= 0)
            return Refuse("-", "la sortie standard refuse le PDF : " + hero::SystemReason(errno));
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

std::optional<int> RunPdfCommand(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--pdf") return std::nullopt;
    std::optional<PdfRequest> request = ReadRequest(argc, argv);
    // The system's name of standard output is written to as "-" is: replaced by a file, it
    // would leave standard output empty.
    if (request && request->output == "/dev/stdout") request->output = "-";
    if (!request) {
        if (argc >= 4) {
            return Refuse(argv[argc - 1],
                          "aucun PDF n'est écrit : le PDF à écrire est le nom qui finit par "
                          ".pdf, ou « - » pour la sortie standard, et aucun autre fichier "
                          "n'est remplacé");
        }
        std::fputs(
            "veldranox : il faut un fichier de héros et le PDF à écrire : "
            "veldranox --pdf HÉROS.veldranox FICHE.pdf, "
            "ou pour un groupe : veldranox --pdf GROUPE.pdf HÉROS…\n",
            stderr);
        return 1;
    }
    if (request->output == "-") {
        // Closed, standard output's number would be the first that Qt opens for itself.
        if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
            return Refuse("-", "la sortie standard est fermée : le PDF n'a nulle part où aller");
        }
        std::signal(SIGPIPE, SIG_IGN);
    }
    // Checked before anything is read: the page would take a hero's place.
    for (const std::string& heroArg : request->heroes) {
        if (request->output != "-" && hero::NamesAFile(heroArg) &&
            hero::SameFile(heroArg, request->output)) {
            return Refuse(request->output,
                          "c'est le fichier du héros lui-même : il n'est pas "
                          "remplacé par le PDF");
        }
    }

    // A file already there is replaced only when it is a PDF: never a hero, nor anything else
    // of the player's.
    if (request->output != "-") {
        if (std::string reason =
                hero::WhyNotReplaced(request->output, "un PDF", 5, hero::LooksLikePdf);
            !reason.empty()) {
            std::fprintf(stderr, "veldranox : %s\n", reason.c_str());
            return 1;
        }
    }
    // Every hero is read and checked before anything is drawn; one refused, and no PDF.
    std::vector<hero::SheetContent> party(request->heroes.size());
    bool refused = false;
    for (std::size_t i = 0; i < party.size(); ++i) {
        if (std::string reason = hero::ContentOfFileOrCode(request->heroes[i], party[i]);
            !reason.empty()) {
            Say(request->heroes[i], reason);
            refused = true;
        }
    }
    if (refused) return 1;

    // Fonts need Qt's application object, which needs a platform: the offscreen one asks for
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    // The page is set in the faces built into the program, whatever fonts the system has.
    faces::RegisterBuiltInFaces();
    if (request->output == "-") {
        return WriteToStandardOutput(request->party ? print::PartyPdf(party)
                                                    : print::SheetPdf(party.front()));
    }
    const std::string reason = request->party ? print::ExportPartyPdf(request->output, party)
                                              : print::ExportPdf(request->output, party.front());
    if (!reason.empty()) return Refuse(request->output, reason);
    return 0;
}

}  // namespace app
