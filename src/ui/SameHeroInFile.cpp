// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SameHeroInFile.h"

#include <algorithm>

#include "hero/HeroFile.h"
#include "hero/ReplaySheet.h"
#include "ui/HeroFileIo.h"

namespace ui {

// Reads the file into objects of its own, then compares the result with the session, which stays
// unchanged; a failed read answers false.
bool SameHeroInFile(const QString& path, const hero::HeroSession& session) {
    std::string bytes;
    if (!ReadWhole(path, bytes).isEmpty()) return false;
    hero::ReplaySheet replay;
    hero::HeroRead read;
    if (!hero::ReadHeroFile(bytes, replay, read).empty()) return false;
    const auto done = session.Done();
    // Both ends are given, so lengths count too: three actions never match five that begin alike.
    return read.name == session.Name() && read.notes == session.Notes() &&
           std::equal(read.actions.begin(), read.actions.end(), done.begin(), done.end());
}

}  // namespace ui
