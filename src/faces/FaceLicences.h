// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace faces {

// The licence of the faces built into the program, as the about box lists it: the one place
// to change when the faces change. The full text is in fonts/, beside the files.
struct FaceLicence {
    std::string_view families;   // "Liberation Sans, Liberation Sans Narrow, Liberation Mono"
    std::string_view version;    // of the font files
    std::string_view copyright;
    std::string_view licence;    // in French
};

inline constexpr std::array kFaceLicences{
    FaceLicence{"Liberation Sans, Liberation Sans Narrow, Liberation Mono", "1.07.4",
                "© 2007 Red Hat, Inc. ; LIBERATION est une marque de Red Hat, Inc.",
                "GNU General Public License, version 2, avec l'exception des polices : un "
                "document qui les incorpore n'est pas couvert par cette licence"},
};

}  // namespace faces
