// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

namespace app {

namespace {

// Turns the program's arguments into a StartRequest and holds the usage text. ParseCommandLine
// walks the arguments once from left to right and returns at the first error, passing each hero
// file through LocalPath. Rules that bear on several arguments together are checked after the
// loop, so they hold in whatever order the arguments came. Asking for help only sets a flag: the
// parsing goes on and may still end with an error.
constexpr std::string_view kFileScheme = "file://";

// Gives -1 for a character that is no hexadecimal digit, which LocalPath tests before it computes
// with the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A file:// address whose host is empty or "localhost" names a local path; its escapes
// (%20 and the like) are undone.
std::string LocalPath(std::string_view arg) {
    // A plain path is returned untouched, so a percent sign in it stays a percent sign.
    if (!arg.starts_with(kFileScheme)) return std::string(arg);
    std::string_view rest = arg.substr(kFileScheme.size());
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (!rest.starts_with('/')) return std::string(arg);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // An escape needs two hexadecimal digits after the sign; "%zz", or "%2" at the end, is
        // copied as it stands. For "%20" the byte is 2 * 16 + 0 = 32, a space.
        if (rest[i] == '%' && i + 2 < rest.size() && HexDigit(rest[i + 1]) >= 0 &&
            HexDigit(rest[i + 2]) >= 0) {
            path.push_back(static_cast<char>(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2])));
            i += 2;
        } else {
            path.push_back(rest[i]);
        }
    }
    return path;
}

}  // namespace

StartRequest ParseCommandLine(std::span<char* const> args) {
    StartRequest request;
    // Turned off by "--", after which even an argument that starts with a dash is a hero file.
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg(args[i]);
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (options && (arg == "--help" || arg == "-h")) {
            request.help = true;
            continue;
        }
        if (options && arg == "--code") {
            // Refusing an empty code here lets an empty request.code mean, further down, that none
            // was given.
            if (i + 1 == args.size() || std::string_view(args[i + 1]).empty()) {
                request.error = "--code attend le code du héros";
                return request;
            }
            if (!request.code.empty()) {
                request.error = "un seul code de héros à la fois";
                return request;
            }
            request.code = args[++i];
            continue;
        }
        if (options && arg == "--play") {
            request.play = true;
            continue;
        }
        if (options && (arg == "--new" || arg == "--open")) {
            // Dialog stands for "not chosen yet", so a second --new or --open is refused, even
            // when it repeats the first.
            if (request.place != StartPlace::Dialog) {
                request.error = "--new ou --open, une seule fois";
                return request;
            }
            request.place = arg == "--new" ? StartPlace::NewHero : StartPlace::OpenHero;
            continue;
        }
        // A lone "-" is too short to be an option and goes on as a file name.
        if (options && arg.size() > 1 && arg.front() == '-') {
            request.error = "option inconnue « " + std::string(arg) + " »";
            return request;
        }
        if (!request.heroFile.empty()) {
            request.error = "un seul fichier de héros à la fois";
            return request;
        }
        request.heroFile = LocalPath(arg);
        // As for the code, an empty name must not pass for an absent one: the checks below rely on
        // it.
        if (request.heroFile.empty()) {
            request.error = "le nom du fichier de héros est vide";
            return request;
        }
        // A path ends at its first NUL: "%00" would open another file than the one named.
        if (request.heroFile.find('\0') != std::string::npos) {
            request.heroFile.clear();
            request.error =
                "l'adresse du fichier de héros contient « %00 », qu'aucun nom de "
                "fichier ne peut contenir";
            return request;
        }
    }
    // At most one of these messages is set, the first that applies.
    if (!request.code.empty() && !request.heroFile.empty()) {
        request.error = "un fichier de héros ou un code, pas les deux";
    } else if (request.place != StartPlace::Dialog &&
               (!request.code.empty() || !request.heroFile.empty())) {
        request.error = "--new et --open ne prennent ni fichier ni code";
    } else if (request.play && request.place == StartPlace::NewHero) {
        request.error = "--play ne joue qu'un héros terminé, jamais une fiche vierge";
    } else if (request.play && request.code.empty() && request.heroFile.empty()) {
        // Reached by --play alone or with --open: with no hero named, the user is asked for one
        // first.
        request.place = StartPlace::OpenHero;
    }
    return request;
}

// Also lists --pdf and --export, which ParseCommandLine would refuse as unknown options;
// RunExportCommand answers the latter.
const char* Usage() {
    return "Usage : veldranox [FICHIER]\n"
           "       veldranox --code CODE\n"
           "       veldranox --new\n"
           "       veldranox --open\n"
           "       veldranox --play [FICHIER | --code CODE]\n"
           "       veldranox --pdf HÉROS.veldranox FICHE.pdf\n"
           "       veldranox --pdf HÉROS.veldranox -\n"
           "       veldranox --pdf GROUPE.pdf HÉROS…\n"
           "       veldranox --export texte|json|foundry SORTIE HÉROS…\n"
           "Sans argument, ouvre la fenêtre de création d'un héros.\n"
           "FICHIER : un fichier de héros (.veldranox), ouvert aussitôt sur la fiche.\n"
           "--code : ouvre aussitôt sur la fiche le héros de ce code.\n"
           "--new : ouvre aussitôt une fiche vierge, sans la fenêtre de départ.\n"
           "--open : ouvre une fiche vierge et la fenêtre qui choisit un héros à ouvrir.\n"
           "--play : ouvre aussi la fenêtre « En jeu » du héros, s'il est terminé ; seul,\n"
           "         demande d'abord le héros à ouvrir.\n"
           "--pdf : écrit la fiche du héros en PDF, sans fenêtre ; « - » l'écrit sur la sortie\n"
           "        standard ; suivi d'un nom en .pdf, la fiche de groupe puis celle de chaque\n"
           "        héros (fichier ou code). Le PDF est le nom en .pdf, ou « - » : aucun\n"
           "        autre fichier n'est écrit, ni un fichier déjà là qui n'est pas un PDF.\n"
           "--export : écrit les héros (fichiers ou codes) en texte pour une discussion\n"
           "        (SORTIE en .txt ou .md), en JSON ouvert (.json ; une liste pour un\n"
           "        groupe) ou en acteur pour Foundry VTT (.json, un seul héros) ; « - »\n"
           "        pour la sortie standard. Un fichier déjà là n'est remplacé que par un\n"
           "        export du même format, jamais un héros.\n";
}

}  // namespace app
