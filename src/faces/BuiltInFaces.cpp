// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/BuiltInFaces.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <array>

namespace faces {

bool RegisterBuiltInFaces() {
    static constexpr std::array kFaces{
        "VeldranoxSans-Regular",
        "VeldranoxSans-Bold",
        "VeldranoxMono-Regular",
        "VeldranoxMono-Bold",
    };
    bool all = true;
    for (const char* face : kFaces) {
        // The faces are built in uncompressed, so the font database reads them where they lie
        // in the program instead of a copy: only the pages of the glyphs drawn are ever read.
        const QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
        const bool raw = resource.isValid() &&
                         resource.compressionAlgorithm() == QResource::NoCompression;
        const QByteArray data =
            raw ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : QByteArray();
        const int id = raw ? QFontDatabase::addApplicationFontFromData(data)
                           : QFontDatabase::addApplicationFont(resource.fileName());
        all = id >= 0 && all;
    }
    return all;
}

QString BuiltInFacesLicence() {
    QFile file(QStringLiteral(":/fonts/LICENSE"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace faces
