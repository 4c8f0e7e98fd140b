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

std::string ContentOfFile(const std::string& path, SheetContent& content) {
    std::string bytes;
    if (std::string reason = ReadFileBounded(path, kMaxFileBytes, bytes); !reason.empty()) {
        return reason;
    }
    ReplaySheet replay;
    HeroRead read;
    if (std::string reason = ReadHeroFile(bytes, replay, read); !reason.empty()) return reason;
    content = SheetContentOf(Summarise(replay.Model()), read.name, read.notes, read.play);
    return {};
}

std::string ContentOfFileOrCode(const std::string& arg, SheetContent& content) {
    if (NamesAFile(arg)) return ContentOfFile(arg, content);
    ReplaySheet replay;
    std::vector<const SheetAction*> road;
    if (std::string reason = BuildHeroFromCode(arg, replay, road); !reason.empty()) return reason;
    content = SheetContentOf(Summarise(replay.Model()), "");
    return {};
}

}  // namespace hero
