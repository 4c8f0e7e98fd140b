// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace faces {

// The families built into the program. The windows' tables name Windows fonts, drawn in these
// instead; the printed page is set in them too.
inline constexpr std::string_view kSans = "Veldranox Sans";
inline constexpr std::string_view kMono = "Veldranox Mono";

// The width, in percent of the normal one, at which the sans face is drawn for the few captions
// that only fit their label narrower. The faces carry no condensed cut: Qt's font engine
// narrows the glyphs it draws, on screen and on paper alike.
inline constexpr int kNarrowStretch = 82;

// Registers the built-in faces with Qt, so that text is drawn in the same faces whatever fonts
// the system has, or none. Returns whether every face registered.
bool RegisterBuiltInFaces();

// The built-in faces' copyright notice and licence, word for word as the program carries them,
// for the about box.
QString BuiltInFacesLicence();

}  // namespace faces
