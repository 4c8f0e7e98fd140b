// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroFileIo.h"

#include <dirent.h>
#include <sys/stat.h>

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
                return QStringLiteral("« %1 » est un fichier, pas un dossier")
                    .arg(up.absoluteFilePath());
            }
            if (up.exists()) break;
        }
        return QStringLiteral("le dossier « %1 » n'existe pas").arg(folder.absoluteFilePath());
    }
    if (!folder.isDir()) {
        return QStringLiteral("« %1 » est un fichier, pas un dossier")
            .arg(folder.absoluteFilePath());
    }
    return {};
}

// The length of the UTF-8 character at the start of `text`, or 0 when its bytes break UTF-8.
std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    char32_t c = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString PathFromNative(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        if (const std::size_t length = Utf8Length(bytes); length > 0) {
            out += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        } else {
            out += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        }
    }
    return out;
}

std::string NativePath(const QString& path) {
    std::string out;
    out.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
                          path[i + 1].isLowSurrogate();
        if (!pair && unit >= 0xDC80 && unit <= 0xDCFF) {
            out.push_back(static_cast<char>(unit - 0xDC00));
            continue;
        }
        const qsizetype length = pair ? 2 : 1;
        out += path.mid(i, length).toStdString();
        i += length - 1;
    }
    return out;
}

QString FoundPath(const QString& fromQt) {
    const std::string native = NativePath(fromQt);
    struct stat info {};
    if (native.empty() || ::lstat(native.c_str(), &info) == 0) return fromQt;
    const QFileInfo asked(fromQt);
    const std::string folder = NativePath(asked.absolutePath());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return fromQt;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == asked.fileName()) {
            ++matches;
            found = PathFromNative(folder + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    // Two names that Qt shows alike: neither is taken for the other.
    return matches == 1 ? found : fromQt;
}

QString WriteWhole(const QString& path, std::string_view bytes) {
    if (QString fault = PathFault(path); !fault.isEmpty()) return fault;
    return ToQString(hero::WriteFileAtomically(NativePath(path), bytes));
}

QString ReadWhole(const QString& path, std::string& bytes) {
    const std::string reason = hero::ReadFileBounded(NativePath(path), hero::kMaxFileBytes, bytes);
    return ToQString(reason);
}

}  // namespace ui
