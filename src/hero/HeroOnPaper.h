// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "hero/HeroExport.h"
#include "hero/SheetText.h"

namespace hero {

// A hero to put on paper from outside the sheet: a hero file, or a hero's code, as a command
// line names them or a list of heroes offers them.

// Whether `arg` is taken as a file: it holds a '/', ends in ".veldranox", or names a file
// there. Anything else is a code.
bool NamesAFile(const std::string& arg);

// The hero on paper that the file at `path` holds, with its name and notes, checked exactly as
// the sheet opens a file; else the reason it is refused, in French, and `content` is left.
std::string ContentOfFile(const std::string& path, SheetContent& content);

// The same for a file or a code, told apart by NamesAFile; a code's hero has no name.
std::string ContentOfFileOrCode(const std::string& arg, SheetContent& content);

// The hero of a file or a code as the exports take it, checked as the sheet opens it.
std::string HeroOfFileOrCode(const std::string& arg, ExportedHero& hero);

}  // namespace hero
