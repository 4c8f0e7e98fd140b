// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroFileIo.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/Utf8.h"
#include "ui/Text.h"

namespace ui {

namespace {

// Why a file cannot be written at `path`, when the path alone says it; empty otherwise. Asked
// before writing, so that the message names the real fault rather than the temporary file's.
QString PathFault(const QString& path) {
    // An empty answer speaks only of what stands along the path; permissions or a full disk show
    // up in the write itself.
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("c'est un dossier");
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) {
        // A file where a folder should be is the usual way a parent "does not exist".
        for (QFileInfo up(folder.absolutePath()); !up.isRoot(); up = QFileInfo(up.absolutePath())) {
            // To write /a/b/c/x when /a/b is a file, the missing folder is /a/b/c and the climb
            // starts at /a/b, which is the one named.
            if (up.exists() && !up.isDir()) {
                return QStringLiteral("« %1 » est un fichier, pas un dossier")
                    .arg(up.absoluteFilePath());
            }
            // The nearest ancestor that exists is a folder, so nothing above it can be the
            // obstacle.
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

}  // namespace

QString PathFromNative(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        std::size_t length = 0;
        if (char32_t character = 0; hero::NextCharacter(bytes, length, character)) {
            out += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        } else {
            // A byte that breaks UTF-8 is at least 0x80, so the sum stays within U+DC80 to U+DCFF:
            // 0xE9 becomes U+DCE9. One byte is consumed, and decoding resumes at the next.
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
        // A true pair is taken whole, since its second half may lie in the range of the held
        // bytes: U+1F480 is D83D DC80, and that DC80 must not come out as the byte 0x80.
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
                          path[i + 1].isLowSurrogate();
        if (!pair && unit >= 0xDC80 && unit <= 0xDCFF) {
            out.push_back(static_cast<char>(unit - 0xDC00));
            continue;
        }
        const qsizetype length = pair ? 2 : 1;
        out += path.mid(i, length).toStdString();
        // The loop's own increment steps over one unit; this adds the second half of a pair.
        i += length - 1;
    }
    return out;
}

QString FoundPath(const QString& fromQt) {
    const std::string native = NativePath(fromQt);
    struct stat info {};
    // lstat does not follow links, so a link whose target is gone still counts as found.
    if (native.empty() || ::lstat(native.c_str(), &info) == 0) return fromQt;
    const QFileInfo asked(fromQt);
    const std::string folder = NativePath(asked.absolutePath());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return fromQt;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Each name is decoded as Qt does it, so both sides have lost the same bytes and can be
        // compared.
        if (QFile::decodeName(entry->d_name) == asked.fileName()) {
            ++matches;
            // Built from the entry's raw bytes, not from the decoded name, so that NativePath can
            // give them back.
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
