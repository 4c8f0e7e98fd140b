// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrintPreviewDialog;

namespace preview {

// Qt's preview has no tool that the keyboard reaches, no way out but Escape, and its page view
// and zoom box have no name: every tool takes the focus and is named by its French text, a
// "Fermer" tool ends the bar, and Ctrl+P or Return prints, as its "Imprimer" does. Called once,
// before the preview shows.
void ReachableByKeyboard(QPrintPreviewDialog& preview);

// Tab goes from the page view to "Imprimer" and the page's set-up, then the zoom, the
// orientation, the pages and the ways to show them, and "Fermer". Called again once the bar
// has been split in rows, whose tools are new then.
void ChainTools(QPrintPreviewDialog& preview);

}  // namespace preview
