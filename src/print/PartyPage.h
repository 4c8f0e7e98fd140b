// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <span>

#include "hero/SheetText.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace print {

// The game master's page of a party: "Fiche de groupe", one row a hero with its name, race,
// six values, attack, magic and code, on as many pages as the rows take.
int PartyPageCount(QPaintDevice& device, const QSizeF& pagePoints,
                   std::span<const hero::SheetContent> party);

// Draws the party's pages with a painter begun on `device`, the first on its current page.
// False when a new page cannot be had.
bool DrawPartyPages(QPainter& painter, QPagedPaintDevice& device,
                    std::span<const hero::SheetContent> party);

// The party's pages, then every hero's own, on a device that SetUpSheetPage prepared. False
// when the device cannot be painted on.
bool PaintParty(QPagedPaintDevice& device, std::span<const hero::SheetContent> party);

}  // namespace print
