// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroFileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "ui/Text.h"

namespace ui {

namespace {

// Why a file cannot be written at `path`, when the path alone says it; empty otherwise. Asked
// before writing, so that the message names the real fault rather than the temporary file's.
QString PathFault(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("c'est un dossier");
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) {
        // A file where a folder should be is the usual way a parent "does not exist".
        for (QFileInfo up(folder.absolutePath()); !up.isRoot(); up = QFileInfo(up.absolutePath())) {
            if (up.exists() && !up.isDir()) {
                return QStringLiteral("« %1 » est un fichier, pas un dossier").arg(up.absoluteFilePath());
            }
            if (up.exists()) break;
        }
        return QStringLiteral("le dossier « %1 » n'existe pas").arg(folder.absoluteFilePath());
    }
    if (!folder.isDir()) {
        return QStringLiteral("« %1 » est un fichier, pas un dossier").arg(folder.absoluteFilePath());
    }
    return {};
}

}  // namespace

QString WriteWhole(const QString& path, std::string_view bytes) {
    if (QString fault = PathFault(path); !fault.isEmpty()) return fault;
    return ToQString(hero::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes));
}

QString ReadWhole(const QString& path, std::string& bytes) {
    const std::string reason =
        hero::ReadFileBounded(QFile::encodeName(path).toStdString(), hero::kMaxFileBytes, bytes);
    return ToQString(reason);
}

}  // namespace ui
