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

bool NamesAFile(const std::string& arg) {
    std::error_code error;
    return arg.find('/') != std::string::npos || arg.ends_with(kFileSuffix) ||
           std::filesystem::exists(arg, error);
}

namespace {

std::string HeroOfFile(const std::string& path, ExportedHero& hero) {
    std::string bytes;
    if (std::string reason = ReadFileBounded(path, kMaxFileBytes, bytes); !reason.empty()) {
        return reason;
    }
    ReplaySheet replay;
    HeroRead read;
    if (std::string reason = ReadHeroFile(bytes, replay, read); !reason.empty()) return reason;
    hero = {.summary = Summarise(replay.Model()),
            .name = std::move(read.name),
            .notes = std::move(read.notes),
            .play = std::nullopt};
    return {};
}

}  // namespace

std::string ContentOfFile(const std::string& path, SheetContent& content) {
    ExportedHero hero;
    if (std::string reason = HeroOfFile(path, hero); !reason.empty()) return reason;
    content = SheetContentOf(hero.summary, hero.name, hero.notes);
    return {};
}

std::string ContentOfFileOrCode(const std::string& arg, SheetContent& content) {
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
    hero = {.summary = Summarise(replay.Model()), .name = {}, .notes = {}, .play = std::nullopt};
    return {};
}

}  // namespace hero
