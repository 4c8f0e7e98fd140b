// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "preview/PreviewRequest.h"

// The library of the print preview, opened once, at the first preview, and kept open.
namespace print {

struct OpenedPreview {
    preview::PreviewEntry entry = nullptr;
    QString why;  // when there is no entry: why, in French, for the player
};

// The places the library is looked for, in order: where it is installed, from the program's
// own folder; then, for a program of the build tree, the tree's folder of libraries.
QStringList PreviewLibraryPlaces();

// The first of `places` that opens and has the entry; otherwise why none did, in the program's
// own words, the dynamic linker's going to the standard error.
OpenedPreview OpenPreviewLibrary(const QStringList& places);

// The library opened from PreviewLibraryPlaces() at the first call; the same answer after.
const OpenedPreview& PreviewLibrary();

}  // namespace print
