// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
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
// to the file it names. Only a regular file that may be written is replaced: a folder, a
// device, a pipe or a socket at the path (or at the end of its link), or a file without write
// permission, is refused and left as it is. Returns an empty text when done, else the reason
// in French; the temporary file is removed then. Once done, the writer's temporary files that
// a killed save left in the folder, older than kStaleTemporary, are removed. Safe to call
// from several threads at once.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// How the writer's temporary files begin: hidden, and the program's own; eight letters or
// digits follow.
inline constexpr std::string_view kTemporaryPrefix = ".veldranox-ecriture-";
// How old a temporary file must be to have been left by a killed save.
inline constexpr std::chrono::seconds kStaleTemporary{60};

// The system's reason for a failure (an errno), in French.
std::string SystemReason(int error);

// Whether both paths lead to one file, through links, hard links or other names.
bool SameFile(const std::string& a, const std::string& b);

// Removes the writer's temporary files in `folder` that are at least `age` old: a program
// killed in the middle of a write leaves its own behind. Nothing else is touched, not even a
// name that begins as theirs without being one of theirs. Returns how
// many went.
int RemoveStaleTemporaries(const std::string& folder, std::chrono::seconds age);

}  // namespace hero
