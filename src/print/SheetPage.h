// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>

#include "hero/SheetText.h"

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QSizeF;

namespace print {

// The page a hero is printed on: A4, or US Letter where a printer is set up for it. Any other
// size a printer offers is taken as A4, which the page is designed for.
QPageSize::PageSizeId SheetPageSize(QPageSize::PageSizeId offered);

// Prepares `device` for the hero's page: its size (A4, or Letter when the device holds Letter
// already), portrait, and no margins of the device's own, since the page keeps its own.
void SetUpSheetPage(QPagedPaintDevice& device);

// The pages the hero takes on paper of `pagePoints`: one, and more when its notes do not fit
// the page's notes area (they go on over the pages after it), and then the journal's, for a
// hero played that has one (with the gear that the page's lines could not hold).
int SheetPageCount(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
                   const hero::SheetContent& content);

// Draws page `number` (0 for the hero's page, then those its notes go on over, then the
// journal's) with `painter`,
// whose origin is the top left corner of a sheet of paper of `pagePoints` (in points, 1/72
// inch) on `device`. The text stays text and the boxes stay lines, whatever the device: a PDF
// holds words a reader can search and copy.
void DrawSheet(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
               const hero::SheetContent& content, int number = 0);

// Draws every page of the hero with a painter already begun on a device that SetUpSheetPage
// prepared, the first on the device's current page. False when a new page cannot be had.
bool DrawSheetPages(QPainter& painter, QPagedPaintDevice& device,
                    const hero::SheetContent& content);

// Draws every page of the hero on a device that SetUpSheetPage prepared. False when the device
// cannot be painted on.
bool PaintSheet(QPagedPaintDevice& device, const hero::SheetContent& content);

}  // namespace print
