// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <span>
#include <string>

#include "hero/SheetText.h"

namespace print {

// The resolution of the PDF's coordinates: fine enough that no position on the page is
// rounded to anything a reader could see.
inline constexpr int kPdfDotsPerInch = 1200;

// The hero's page as a PDF (one page, and more for long notes), titled with the hero's name, made by "Veldranox".
// Empty when Qt could not paint it.
QByteArray SheetPdf(const hero::SheetContent& content);

// Writes the hero's page as a PDF at `path` (bytes as the system names files), as a hero file
// is saved: whole or not at all, never a part of one. Returns an empty text when written, else
// the reason in French; no file is left behind then.
std::string ExportPdf(const std::string& path, const hero::SheetContent& content);

// The party's PDF: the party's page, then each hero's, titled "Fiche de groupe". Empty when Qt
// could not paint it.
QByteArray PartyPdf(std::span<const hero::SheetContent> party);

// Writes the party's PDF at `path` as ExportPdf writes a hero's.
std::string ExportPartyPdf(const std::string& path, std::span<const hero::SheetContent> party);

}  // namespace print
