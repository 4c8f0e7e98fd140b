// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "hero/HeroExport.h"
#include "hero/HeroSession.h"

class QWidget;

namespace ui {

class PlayerQuestions;

// The hero on the sheet as the exports take it.
hero::ExportedHero ExportedOf(const hero::HeroSession& session);

// "Exporter…": asks the player for a format and a file, and writes the hero there under the
// command line's rule (the format's ending, and never over a file that is not an earlier
// export of the format, such as a hero); a refusal or a failure is told in a message box.
// Returns what the status bar says of it.
QString ExportHeroWithDialog(QWidget* parent, PlayerQuestions& questions,
                             const hero::ExportedHero& hero);

// "Copier pour la discussion": the hero's text export on the clipboard. Returns what the
// status bar says of it.
QString CopyForChat(const hero::ExportedHero& hero);

}  // namespace ui
