// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>

#include "ui/RecentHeroes.h"

namespace ui {

// What one file of the kept heroes' folder gave when it was last read, by its size and its
// last write: whether it is a kept hero that opens, what the lists show of it, and a
// fingerprint of its name, notes and actions (alike, two files hold one hero).
struct KeptRead {
    qint64 size = -1;
    qint64 written = 0;  // the file's last write, in milliseconds since 1970
    bool kept = false;
    RecentHero hero;
    std::uint64_t fingerprint = 0;
};

// Files of the folder by their names.
using KeptReads = std::map<QString, KeptRead>;

// The index of the kept heroes: what the program read of each file of the folder, written
// beside them so that a start finds it there instead of reading and replaying every hero. It
// is the program's alone (its name is no hero's), and never trusted over a file: an entry
// stands for a file only while the file has the size and the time of last write it records,
// and an index that is damaged, of another version or of other rules is taken as none.
inline constexpr char kKeptIndexName[] = "index-des-heros";

// The entries of the index in `folder`; none when there is no index or it cannot be trusted.
// `folder` is the kept heroes' folder; the entries are for files directly in it.
KeptReads ReadKeptIndex(const QString& folder);
// Writes the index of `reads` in `folder`, whole or not at all; why not, in French.
QString WriteKeptIndex(const QString& folder, const KeptReads& reads);

// The fingerprint of a hero's name, notes and actions (64-bit FNV-1a), the same in every run.
std::uint64_t Fingerprint(std::string_view text, std::uint64_t from = 0xcbf29ce484222325ULL);

}  // namespace ui
