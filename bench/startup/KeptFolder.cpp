// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "session/HeroSheet.h"
#include "ui/RecentHeroes.h"

// Fills the kept heroes' folder VELDRANOX_KEPT_FOLDER with VELDRANOX_KEPT_HEROES different
// heroes of 40 actions each, as the program writes them, kept over the past hours, and the
// index that the program's first reading of the folder leaves; prints "made".
int main() {
    const char* folder = std::getenv("VELDRANOX_KEPT_FOLDER");
    const char* count = std::getenv("VELDRANOX_KEPT_HEROES");
    if (!folder || !count) return 2;
    const std::filesystem::path kept = folder;
    std::filesystem::create_directories(kept);
    const int heroes = std::atoi(count);
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < heroes; ++i) {
        session::HeroSheet hero(session::Recording::Off);
        session::RecordRandomActions(hero, static_cast<std::uint32_t>(i + 1), 40, [] {});
        const std::string text = hero.session.FileText("");
        char name[64];
        std::snprintf(name, sizeof name, "20250301-090000-000-1-%d.veldranox", i + 1);
        std::ofstream(kept / name) << "{\n  \"keptHero\": true," << text.substr(1);
        std::filesystem::last_write_time(kept / name, now - std::chrono::seconds(3600 + i));
    }
    if (ui::RecentHeroes(QString::fromStdString(kept.string())).All().size() !=
        static_cast<std::size_t>(heroes)) {
        return 1;
    }
    std::puts("made");
    return 0;
}
