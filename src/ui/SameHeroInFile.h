// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "hero/HeroSession.h"

namespace ui {

// Whether the hero file at `path` holds the hero on the sheet as it stands: the same name, the
// same notes and the same actions. A file that cannot be read, or holds another hero, does not.
bool SameHeroInFile(const QString& path, const hero::HeroSession& session);

}  // namespace ui
