// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "hero/HeroSummary.h"
#include "hero/SheetText.h"

class QWidget;

// What the sheet's context menu offers to put the hero on paper or elsewhere: "Imprimer…",
// "Exporter en PDF…" and "Copier la fiche". Each takes the hero as it stands, finished or not,
// and `name`, the hero's own name, empty when it has none, `notes`, the player's, and `play`,
// what play made of the hero.
namespace print {

// Qt's print preview of the hero's page, from which Qt's print dialog prints it, on a printer
// or in a PDF file. It opens showing a whole page, as large as the screen allows. Returns once
// the preview is closed.
void ShowPreview(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                 std::string_view notes = {}, const hero::PlayPart& play = {});

// Asks for a file in Qt's own save dialog, opened in `folder`, and writes the page there as a
// PDF; a failure is told in a message box. True when a PDF was written.
bool ExportPdfWithDialog(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                         const QString& folder, std::string_view notes = {},
                         const hero::PlayPart& play = {});

// Qt's print preview of the party, as ShowPreview shows a hero's: the party's page, then each
// hero's; Qt's print dialog offers the printers and a PDF file.
void ShowPartyPreview(QWidget* parent, std::span<const hero::SheetContent> party);

// Puts the hero on the clipboard as plain text.
void CopySheet(const hero::HeroSummary& summary, std::string_view name, std::string_view notes = {},
               const hero::PlayPart& play = {});

}  // namespace print
