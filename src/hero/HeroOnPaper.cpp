// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroOnPaper.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/HeroRoad.h"
#include "hero/ReplaySheet.h"

namespace hero {

// Turns a file's path or a hero's code into the content for paper or for the exports, by replaying
// the hero on a sheet of its own and summarising what that sheet reaches. A file goes through
// ReadFileBounded and ReadHeroFile, a code through BuildHeroFromCode, and NamesAFile picks between
// them. Each stage hands back a reason or an empty text, and the caller's output is written only
// once every stage has passed.
bool NamesAFile(const std::string& arg) {
    std::error_code error;
    // The error_code overload makes a lookup that fails count as no file instead of throwing.
    return arg.find('/') != std::string::npos || arg.ends_with(kFileSuffix) ||
           std::filesystem::exists(arg, error);
}

namespace {

// `play`, when given, gets the file's play as the session keeps it.
std::string HeroOfFile(const std::string& path, ExportedHero& hero, PlayPart* play = nullptr) {
    std::string bytes;
    if (std::string reason = ReadFileBounded(path, kMaxFileBytes, bytes); !reason.empty()) {
        return reason;
    }
    ReplaySheet replay;
    HeroRead read;
    if (std::string reason = ReadHeroFile(bytes, replay, read); !reason.empty()) return reason;
    // The bound on the hit points comes from the replayed sheet, so it follows the actions
    // themselves.
    const int pointDeVie =
        Summarise(replay.Model())
            .attributes[static_cast<std::size_t>(rules::race::Attribute::PointDeVie)]
            .value;
    hero = {.summary = Summarise(replay.Model()),
            .name = std::move(read.name),
            .notes = std::move(read.notes),
            .play = ExportPlayOf(read.play, pointDeVie)};
    // Moved last, because ExportPlayOf above still reads it.
    if (play) *play = std::move(read.play);
    return {};
}

}  // namespace

std::string ContentOfFile(const std::string& path, SheetContent& content) {
    ExportedHero hero;
    PlayPart play;
    if (std::string reason = HeroOfFile(path, hero, &play); !reason.empty()) return reason;
    content = SheetContentOf(hero.summary, hero.name, hero.notes, play);
    return {};
}

std::string ContentOfFileOrCode(const std::string& arg, SheetContent& content) {
    if (NamesAFile(arg)) return ContentOfFile(arg, content);
    ExportedHero hero;
    if (std::string reason = HeroOfFileOrCode(arg, hero); !reason.empty()) return reason;
    content = SheetContentOf(hero.summary, hero.name, hero.notes);
    return {};
}

std::string HeroOfFileOrCode(const std::string& arg, ExportedHero& hero) {
    if (NamesAFile(arg)) return HeroOfFile(arg, hero);
    ReplaySheet replay;
    std::vector<const SheetAction*> road;
    if (std::string reason = BuildHeroFromCode(arg, replay, road); !reason.empty()) return reason;
    // A code yields a build alone, so the play is absent rather than empty.
    hero = {.summary = Summarise(replay.Model()), .name = {}, .notes = {}, .play = std::nullopt};
    return {};
}

}  // namespace hero
