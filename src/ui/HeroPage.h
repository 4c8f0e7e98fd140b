// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "hero/HeroSession.h"
#include "ui/SheetScreen.h"

namespace ui {

// The hero on paper: the print preview, the PDF and the text of the hero on the sheet, and the
// PDF of a kept hero or of a whole party read from the kept heroes' files. Each says in the
// status bar what came of it.
class HeroPage {
public:
    HeroPage(hero::HeroSession& session, SheetScreen& screen)
        : session_(session), screen_(screen) {}

    // "Imprimer…": Qt's print preview, from which Qt's print dialog prints.
    void Preview();
    // "Exporter en PDF…"
    void ExportPdf();
    // "Copier la fiche": the sheet as text on the clipboard.
    void CopySheet();
    // The PDF of the kept hero of that file; a file that cannot be read is refused with its
    // reason.
    void ExportKept(const QString& path);
    // The kept heroes of those files in one print preview, to print on a printer or in a PDF
    // file: the party's page, then each hero's. Every file is read first: one refused, and
    // nothing shown.
    void PrintParty(const QStringList& paths);

private:
    hero::HeroSession& session_;
    SheetScreen& screen_;
};

}  // namespace ui
