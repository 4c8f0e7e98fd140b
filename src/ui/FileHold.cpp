// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileHold.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ui {

namespace {

// A file's one name, whatever link or relative path leads to it; a file not yet made by its
// absolute path.
QString OneNameOf(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

std::unique_ptr<QLockFile> LockOn(const QString& lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Held as long as its program runs; stale once that program is gone.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

QString FileHold::LockPathOf(const QString& path) const {
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(OneNameOf(path)), QCryptographicHash::Sha256);
    return folder_ + QLatin1Char('/') + QString::fromLatin1(digest.toHex()) +
           QStringLiteral(".lock");
}

bool FileHold::Take(const QString& path) {
    if (!held_.isEmpty() && OneNameOf(held_) == OneNameOf(path)) {
        held_ = path;
        return true;
    }
    QDir().mkpath(folder_);
    std::unique_ptr<QLockFile> lock = LockOn(LockPathOf(path));
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) return false;
        lock.reset();
    }
    lock_ = std::move(lock);
    held_ = path;
    return true;
}

void FileHold::Release() {
    lock_.reset();
    held_.clear();
}

bool FileHold::HeldElsewhere(const QString& path) const {
    if (!held_.isEmpty() && OneNameOf(held_) == OneNameOf(path)) return false;
    const QString lockPath = LockPathOf(path);
    if (!QFileInfo::exists(lockPath)) return false;
    const std::unique_ptr<QLockFile> probe = LockOn(lockPath);
    return !probe->tryLock(0) && probe->error() == QLockFile::LockFailedError;
}

}  // namespace ui
