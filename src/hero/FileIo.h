// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hero {

// Reads a whole regular file of at most `limit` bytes into `bytes`. Returns an empty text when
// done, else the reason in French; `bytes` is left alone then. A folder, a pipe or a device is
// refused before anything is read from it, so nothing can block.
std::string ReadFileBounded(const std::string& path, std::size_t limit, std::string& bytes);

// Replaces the file at `path` by `bytes` or leaves it as it was: the bytes go to a new file in
// the same folder, reach the disk (fsync), and only then take the file's name by a rename,
// which the system does whole. A file replaced keeps its permissions, and a link keeps leading
// to the file it names. Returns an empty text when done, else the reason in French; the
// temporary file is removed then. Safe to call from several threads at once.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace hero
