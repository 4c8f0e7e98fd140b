// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroTrash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>

#include "hero/HeroFile.h"
#include "hero/PlayerWords.h"
#include "ui/RecentHeroes.h"
#include "ui/Text.h"

namespace ui {

namespace {

// The home trash, made when missing: Qt would take the current folder for it when the data
// folder is missing.
QString HomeTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    const QString trash = data + QStringLiteral("/Trash");
    if (!QDir().mkpath(trash + QStringLiteral("/files")) ||
        !QDir().mkpath(trash + QStringLiteral("/info"))) {
        return {};
    }
    return trash;
}

bool Renamed(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

QString WhoOf(const RecentHero& hero) {
    const QString name = ToQString(hero::FileStemOf(hero.name.toStdString()));
    if (!name.isEmpty()) return name;
    return hero.race + QLatin1Char(' ') + (hero.code.isEmpty() ? hero.values : hero.code);
}

QString TrashNameOf(const RecentHero& hero) {
    // What prints, no folder, no leading dot: a name a file manager shows as it is.
    QString who = ToQString(hero::FileStemOf(WhoOf(hero).toStdString()));
    while (who.startsWith(QLatin1Char('.'))) who.remove(0, 1);
    if (who.isEmpty()) who = QStringLiteral("héros");
    return who + QLatin1Char(' ') + hero.when.toString(QStringLiteral("yyyy-MM-dd")) +
           ToQString(hero::kFileSuffix);
}

std::optional<Trashed> MoveToTrash(const QString& path, const QString& name) {
    const QString trash = HomeTrash();
    if (trash.isEmpty()) return std::nullopt;
    const QString original = QFileInfo(path).absoluteFilePath();
    const QString suffix = ToQString(hero::kFileSuffix);
    const QString stem = name.endsWith(suffix) ? name.chopped(suffix.size()) : name;
    const QString record =
        QStringLiteral("[Trash Info]\nPath=%1\nDeletionDate=%2\n")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(original, "/")),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    // The record is made first, and only where none is: it reserves the name in the trash.
    for (int n = 1; n < 1000; ++n) {
        const QString taken = n == 1 ? stem + suffix
                                     : QStringLiteral("%1 %2%3").arg(stem).arg(n).arg(suffix);
        const QString info =
            trash + QStringLiteral("/info/") + taken + QStringLiteral(".trashinfo");
        const QString inTrash = trash + QStringLiteral("/files/") + taken;
        QFile file(info);
        if (QFileInfo::exists(inTrash) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(info) || QFileInfo::exists(inTrash)) continue;
            return std::nullopt;
        }
        const QByteArray bytes = record.toUtf8();
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written || !Renamed(original, inTrash)) {
            QFile::remove(info);
            break;
        }
        return Trashed{original, inTrash, info, {}};
    }
    // Another disk than the trash's: Qt finds the trash of that disk, under its own name.
    QString inTrash;
    if (!QFile::moveToTrash(original, &inTrash)) return std::nullopt;
    const QFileInfo moved(inTrash);
    return Trashed{original,
                   inTrash,
                   moved.dir().absolutePath() + QStringLiteral("/../info/") + moved.fileName() +
                       QStringLiteral(".trashinfo"),
                   {}};
}

bool PutBack(const Trashed& trashed) {
    if (QFileInfo::exists(trashed.original) || QFileInfo(trashed.original).isSymLink() ||
        !QFileInfo::exists(trashed.inTrash)) {
        return false;
    }
    if (!Renamed(trashed.inTrash, trashed.original)) return false;
    QFile::remove(trashed.info);
    return true;
}

}  // namespace ui
