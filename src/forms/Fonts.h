// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Geometry.h"

namespace forms {

// The fonts as the window tables name them; the front end picks the stand-ins it can draw.
inline constexpr model::Font kSansSerif{"MS Sans Serif", 8.25, false};  // both windows' default
inline constexpr model::Font kSansSerifBold{"MS Sans Serif", 8.25, true};
inline constexpr model::Font kSansSerif975{"MS Sans Serif", 9.75, false};
inline constexpr model::Font kSansSerif18{"MS Sans Serif", 18, false};
inline constexpr model::Font kSansSerif24{"MS Sans Serif", 24, false};
inline constexpr model::Font kCourier{"Courier", 9.75, false};
inline constexpr model::Font kCourierBold{"Courier", 9.75, true};

}  // namespace forms
