// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/Text.h"

namespace ui {

// The windows' name for the one UTF-8 to Qt string helper.
using faces::ToQString;

}  // namespace ui
