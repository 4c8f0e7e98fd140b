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

// Draws the hero's page with `painter`, whose origin is the top left corner of a sheet of
// paper of `pagePoints` (in points, 1/72 inch) on `device`. The text stays text and the boxes
// stay lines, whatever the device: a PDF holds words a reader can search and copy.
void DrawSheet(QPainter& painter, QPaintDevice& device, const QSizeF& pagePoints,
               const hero::SheetContent& content);

// Draws the page on a device that SetUpSheetPage prepared. False when the device cannot be
// painted on.
bool PaintSheet(QPagedPaintDevice& device, const hero::SheetContent& content);

}  // namespace print
