// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// Qt's print preview and print dialog live in a library of their own, which the program opens
// the first time a page is previewed: Qt's print support is then loaded with it, and not at
// every start by the dynamic linker. What the program hands the library is this request; the
// page itself is drawn by the program's own code, called back.
namespace preview {

struct PreviewRequest {
    QWidget* parent = nullptr;
    QString title;    // the preview's window title, whole
    QString docName;  // the printed document's name, for the printer's queue
    QSizeF page;      // the sheet's paper, in points: the preview opens a whole page tall
    // Prepares a printer for the sheet's pages (paper, margins), before the preview shows and
    // again before each drawing: the print dialog may have chosen other paper meanwhile.
    std::function<void(QPagedPaintDevice&)> setUp;
    // Draws every page on a printer that `setUp` prepared.
    std::function<void(QPagedPaintDevice&)> paint;
};

// The one function the library exports, by this name; its version is in the name, so that a
// library of another build that changed the request is refused, not called.
using PreviewEntry = void (*)(const PreviewRequest&);
inline constexpr char kPreviewEntry[] = "veldranox_preview_1";

// The library's file name, as the program looks for it.
inline constexpr char kPreviewLibrary[] = "libveldranox-preview.so";

}  // namespace preview
