// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace faces {

// The licence of the faces built into the program, as the about box lists it: the one place
// to change when the faces change. The full text is fonts/LICENSE, beside the files, built in
// with them (BuiltInFacesLicence()).
struct FaceLicence {
    std::string_view families;  // "Veldranox Sans, Veldranox Mono (…)"
    std::string_view version;   // of the font files
    std::string_view copyright;
    std::string_view licence;  // in French
};

inline constexpr std::array kFaceLicences{
    FaceLicence{"Veldranox Sans, Veldranox Mono (d'après Liberation Sans et Liberation Mono, "
                "réduites aux caractères latins)",
                "2.1.5",
                "© 2010 Google Corporation, © 2012 Red Hat, Inc. ; LIBERATION est une marque de "
                "Red Hat, Inc.",
                "SIL Open Font License, version 1.1 : les polices peuvent accompagner tout "
                "logiciel, et gardent leur licence, qui n'est pas celle du programme"},
};

}  // namespace faces
