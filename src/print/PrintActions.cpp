// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintActions.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <algorithm>
#include <functional>

#include "faces/Text.h"
#include "hero/OutputRule.h"
#include "hero/PlayerWords.h"
#include "hero/SheetText.h"
#include "print/PartyPage.h"
#include "print/PdfExport.h"
#include "print/PreviewLibrary.h"
#include "print/SheetPage.h"

namespace print {

namespace {

// A file name to offer for the hero: its name, without what a file name cannot hold.
QString SuggestedFileName(std::string_view name) {
    // Only what prints of the name: a NUL in it would cut the name that the dialog checks
    // before replacing a file from the one written.
    std::string stem(name);
    std::replace(stem.begin(), stem.end(), '/', '-');
    stem = hero::FileStemOf(stem);
    QString base = stem.empty() ? QStringLiteral("héros") : faces::ToQString(stem);
    base = base.simplified();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base.prepend(QStringLiteral("héros"));
    return base + QStringLiteral(".pdf");
}

// The preview of what `paint` draws, titled after `title`, from the preview's library; when
// the library cannot be opened, the player is told why and nothing else happens.
void Preview(QWidget* parent, const QString& title, std::function<void(QPagedPaintDevice&)> paint) {
    const OpenedPreview& library = PreviewLibrary();
    if (!library.entry) {
        QMessageBox::warning(
            parent, QStringLiteral("Aperçu avant impression"),
            QStringLiteral("L'aperçu ne peut pas s'ouvrir\u00a0: %1.").arg(library.why));
        return;
    }
    library.entry({
        .parent = parent,
        .title = QStringLiteral("Aperçu avant impression\u00a0: ") + title,
        .docName = title,
        .page = QPageSize(SheetPageSize(QPageSize::A4)).size(QPageSize::Point),
        .setUp = [](QPagedPaintDevice& device) { SetUpSheetPage(device); },
        .paint = std::move(paint),
    });
}

}  // namespace

void ShowPreview(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                 std::string_view notes, const hero::PlayPart& play) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name, notes, play);
    Preview(parent, faces::ToQString(content.title),
            [&content](QPagedPaintDevice& target) { PaintSheet(target, content); });
}

void ShowPartyPreview(QWidget* parent, std::span<const hero::SheetContent> party) {
    Preview(parent, QStringLiteral("Fiche de groupe"),
            [party](QPagedPaintDevice& target) { PaintParty(target, party); });
}

namespace {

// Qt's own save dialog for a PDF, opened in `folder` on `suggested`; empty when given up.
QString AskPdfPath(QWidget* parent, const QString& title, const QString& folder,
                   const QString& suggested) {
    QFileDialog dialog(parent, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documents PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Writes what `write` makes at `path`; a failure is told in a message box.
template <class Write>
bool WriteWithMessage(QWidget* parent, const QString& title, const QString& path, Write write) {
    if (path.isEmpty()) return false;
    const std::string reason = write(QFile::encodeName(path).toStdString());
    if (reason.empty()) return true;
    QMessageBox::warning(
        parent, title,
        QStringLiteral("Le PDF n'a pas été écrit : %1.").arg(faces::ToQString(reason)));
    return false;
}

}  // namespace

bool ExportPdfWithDialog(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                         const QString& folder, std::string_view notes,
                         const hero::PlayPart& play) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name, notes, play);
    const QString title = QStringLiteral("Exporter en PDF");
    // Qt's dialog asks before replacing a file; a "Oui" given for a hero or for notes typed
    // elsewhere still loses them, so only a PDF is replaced, as on the command line.
    return WriteWithMessage(
        parent, title, AskPdfPath(parent, title, folder, SuggestedFileName(name)),
        [&](const std::string& path) {
            std::string why = hero::WhyNotReplaced(path, "un PDF", 5, hero::LooksLikePdf);
            return why.empty() ? ExportPdf(path, content) : why;
        });
}

void CopySheet(const hero::HeroSummary& summary, std::string_view name, std::string_view notes,
               const hero::PlayPart& play) {
    QGuiApplication::clipboard()->setText(
        faces::ToQString(hero::SheetText(summary, name, notes, play)));
}

}  // namespace print
