// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfExport.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QString>

#include "hero/FileIo.h"
#include "print/PartyPage.h"
#include "print/SheetPage.h"

namespace print {

namespace {

template <typename Paint>
QByteArray Pdf(const QString& title, Paint paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        // The writer finishes the file when it goes, so it goes before the bytes are read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Veldranox"));
        SetUpSheetPage(writer);
        if (!paint(writer)) return {};
    }
    buffer.close();
    return bytes;
}

std::string Write(const std::string& path, const QByteArray& pdf) {
    if (pdf.isEmpty()) return "le PDF n'a pas pu être dessiné";
    // The same writer as a hero file's: a temporary file beside the target, on the disk
    // before it takes the name, and removed when anything fails.
    return hero::WriteFileAtomically(
        path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace

QByteArray SheetPdf(const hero::SheetContent& content) {
    return Pdf(QString::fromStdString(content.title),
               [&](QPdfWriter& writer) { return PaintSheet(writer, content); });
}

QByteArray PartyPdf(std::span<const hero::SheetContent> party) {
    return Pdf(QStringLiteral("Fiche de groupe"),
               [&](QPdfWriter& writer) { return PaintParty(writer, party); });
}

std::string ExportPdf(const std::string& path, const hero::SheetContent& content) {
    return Write(path, SheetPdf(content));
}

std::string ExportPartyPdf(const std::string& path, std::span<const hero::SheetContent> party) {
    return Write(path, PartyPdf(party));
}

}  // namespace print
