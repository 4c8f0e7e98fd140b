// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExportCommand.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/Refusal.h"
#include "app/StandardOutput.h"
#include "hero/FileIo.h"
#include "hero/HeroExport.h"
#include "hero/HeroOnPaper.h"
#include "hero/OutputRule.h"

namespace app {

namespace {}  // namespace

// Exports heroes to a file or to standard output without opening a window. The steps go from the
// cheapest check to the only write: argument count, format, output name, then the heroes, the
// conversion in memory, and the output last. A refusal at any step before that returns with
// nothing written. When the first argument is not --export, nothing is returned and the caller
// carries on with the usual start.
std::optional<int> RunExportCommand(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--export") return std::nullopt;
    // Five at least: the program, --export, the format, the output and one hero.
    if (argc < 5) {
        std::fputs(
            "veldranox : il faut le format, le fichier à écrire et au moins un héros : "
            "veldranox --export texte|json|foundry SORTIE HÉROS…\n",
            stderr);
        return 1;
    }
    const std::string formatWord = argv[2];
    const std::optional<hero::ExportFormat> format = hero::ExportFormatOf(formatWord);
    if (!format) {
        return Refuse(formatWord, "ce format d'export n'existe pas : texte, json ou foundry");
    }
    const std::string output = argv[3];
    const std::vector<std::string> heroes(argv + 4, argv + argc);
    // Checked before anything is read: the output must never take a hero's place.
    if (std::string reason = hero::WhyNotExportTo(*format, output); !reason.empty()) {
        std::fprintf(stderr, "veldranox : %s\n", reason.c_str());
        return 1;
    }
    for (const std::string& heroArg : heroes) {
        // Standard output and a hero given as a code name no file, so there is nothing to compare
        // for them.
        if (output != hero::kStandardOutput && hero::NamesAFile(heroArg) &&
            hero::SameFile(heroArg, output)) {
            return Refuse(output, "c'est le fichier d'un des héros : il n'est pas remplacé");
        }
    }

    // Every hero is read and checked before anything is written; one refused, and no export.
    std::vector<hero::ExportedHero> party(heroes.size());
    bool refused = false;
    // The loop goes on after a refusal, so that one run reports every hero that cannot be read.
    for (std::size_t i = 0; i < party.size(); ++i) {
        if (std::string reason = hero::HeroOfFileOrCode(heroes[i], party[i]); !reason.empty()) {
            Say(heroes[i], reason);
            refused = true;
        }
    }
    if (refused) return 1;
    std::string bytes;
    // The whole export is built in memory first, so a conversion that fails leaves the output
    // untouched.
    if (std::string reason = hero::Export(*format, party, bytes); !reason.empty()) {
        return Refuse(output, reason);
    }
    if (output == hero::kStandardOutput) {
        if (std::string reason = WriteStandardOutput(bytes); !reason.empty()) {
            return Refuse(output, "la sortie standard refuse l'export : " + reason);
        }
        return 0;
    }
    if (std::string reason = hero::WriteFileAtomically(output, bytes); !reason.empty()) {
        return Refuse(output, reason);
    }
    return 0;
}

}  // namespace app
