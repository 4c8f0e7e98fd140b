// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintActions.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "faces/Text.h"
#include "hero/SheetText.h"
#include "print/PdfExport.h"
#include "print/SheetPage.h"

namespace print {

namespace {

// The core's UTF-8 texts, as Qt strings, through the one helper.
constexpr auto& Q = faces::ToQString;

// A file name to offer for the hero: its name, without what a file name cannot hold.
QString SuggestedFileName(std::string_view name) {
    QString base = name.empty() ? QStringLiteral("héros") : Q(name);
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    base = base.simplified();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base.prepend(QStringLiteral("héros"));
    return base + QStringLiteral(".pdf");
}

}  // namespace

void ShowPreview(QWidget* parent, const hero::HeroSummary& summary, std::string_view name) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Q(content.title));
    printer.setCreator(QStringLiteral("Veldranox"));
    // The page keeps its own margins; the printer's own would move it.
    printer.setFullPage(true);
    SetUpSheetPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Aperçu avant impression : ") + Q(content.title));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&content](QPrinter* target) {
                         // The print dialog may have chosen another paper meanwhile.
                         SetUpSheetPage(*target);
                         PaintSheet(*target, content);
                     });
    preview.exec();
}

bool ExportPdfWithDialog(QWidget* parent, const hero::HeroSummary& summary,
                         std::string_view name, const QString& folder) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name);
    QFileDialog dialog(parent, QStringLiteral("Exporter en PDF"), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documents PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(SuggestedFileName(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString path = dialog.selectedFiles().constFirst();
    const std::string reason = ExportPdf(QFile::encodeName(path).toStdString(), content);
    if (reason.empty()) return true;
    QMessageBox::warning(parent, QStringLiteral("Exporter en PDF"),
                         QStringLiteral("Le PDF n'a pas été écrit : %1.").arg(Q(reason)));
    return false;
}

void CopySheet(const hero::HeroSummary& summary, std::string_view name) {
    QGuiApplication::clipboard()->setText(Q(hero::SheetText(summary, name)));
}

}  // namespace print
