// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// A path as the system gives it (a command line's argument) and as the windows hold it. A file
// name need not be UTF-8: each byte that breaks UTF-8 is held as a lone surrogate, U+DC80 to
// U+DCFF, which no UTF-8 text gives, so that NativePath gives back the very bytes and the file
// opens. Qt's own QFile::decodeName would make those bytes U+FFFD, and name another file.
QString PathFromNative(std::string_view bytes);
std::string NativePath(const QString& path);
// A path that Qt's own widgets give (a file dialog's choice), where a name that is not UTF-8
// came as U+FFFD: when no file is there, the one file of its folder that Qt names so, with its
// own bytes. Otherwise the path as it is.
QString FoundPath(const QString& fromQt);

// Writes `bytes` as the whole file at `path`, or leaves whatever was there as it was, as
// hero::WriteFileAtomically does; a path that cannot hold a file is named as the fault before
// anything is written. Returns an empty text when done, else why not, in French.
QString WriteWhole(const QString& path, std::string_view bytes);

// Reads a whole hero file, refusing at once what cannot be one (a folder, a pipe, a file past
// the hero files' limit). Returns an empty text when done, else why not, in French.
QString ReadWhole(const QString& path, std::string& bytes);

}  // namespace ui
