// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace hero {

// Where a command writes what it makes (a PDF, an export): never over a file that may be the
// player's own, such as a hero. The output is named by its kind's ending, so a command line
// whose words came in the wrong order writes nothing; and a file already there is replaced
// only when it is of that kind.

// The name that stands for standard output.
inline constexpr std::string_view kStandardOutput = "-";

// Whether `arg` ends in one of `suffixes` (lower case; the name's case does not matter), with
// something before it.
bool EndsWithSuffix(std::string_view arg, std::span<const std::string_view> suffixes);

// Whether `arg` names an output of the kind: standard output, or a name with its ending.
bool IsOutputName(std::string_view arg, std::span<const std::string_view> suffixes);

// Tells a file of the kind by its first bytes (at most the `enough` asked for below) and its
// whole size.
using KindCheck = std::function<bool(std::string_view head, std::size_t size)>;

// Why the file at `path` may not be replaced by an output of the kind that `isOfKind` knows:
// empty when nothing is there, or an empty file (it holds nothing to lose), or a regular file
// that `isOfKind` takes, reading at most `enough` bytes of it; else the reason in French, which
// names the file and `kind` ("un PDF"). A link is judged by the file it leads to.
std::string WhyNotReplaced(const std::string& path, std::string_view kind, std::size_t enough,
                           const KindCheck& isOfKind);

// A PDF begins so.
bool LooksLikePdf(std::string_view head, std::size_t size);

}  // namespace hero
