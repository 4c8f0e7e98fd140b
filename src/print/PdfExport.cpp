// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfExport.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QString>

#include "hero/FileIo.h"
#include "print/SheetPage.h"

namespace print {

QByteArray SheetPdf(const hero::SheetContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        // The writer finishes the file when it goes, so it goes before the bytes are read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(QString::fromStdString(content.title));
        writer.setCreator(QStringLiteral("Veldranox"));
        SetUpSheetPage(writer);
        if (!PaintSheet(writer, content)) return {};
    }
    buffer.close();
    return bytes;
}

std::string ExportPdf(const std::string& path, const hero::SheetContent& content) {
    const QByteArray pdf = SheetPdf(content);
    if (pdf.isEmpty()) return "le PDF n'a pas pu être dessiné";
    // The same writer as a hero file's: a temporary file beside the target, on the disk
    // before it takes the name, and removed when anything fails.
    return hero::WriteFileAtomically(
        path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace print
