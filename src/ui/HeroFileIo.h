// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// Writes `bytes` as the whole file at `path`, or leaves whatever was there as it was, as
// hero::WriteFileAtomically does; a path that cannot hold a file is named as the fault before
// anything is written. Returns an empty text when done, else why not, in French.
QString WriteWhole(const QString& path, std::string_view bytes);

// Reads a whole hero file, refusing at once what cannot be one (a folder, a pipe, a file past
// the hero files' limit). Returns an empty text when done, else why not, in French.
QString ReadWhole(const QString& path, std::string& bytes);

}  // namespace ui
