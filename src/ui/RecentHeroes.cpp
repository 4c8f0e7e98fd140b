// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecentHeroes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "hero/HeroFile.h"
#include "hero/HeroNames.h"
#include "hero/JsonReading.h"
#include "ui/HeroFileIo.h"
#include "ui/Text.h"

namespace ui {

namespace {

QString Pattern() { return QStringLiteral("*") + ToQString(hero::kFileSuffix); }

// The folder's hero files, newest first; files written at the same moment come in the reverse
// order of their names, which begin with the time their hero began.
QFileInfoList FilesNewestFirst(const QString& folder) {
    QFileInfoList files = QDir(folder).entryInfoList({Pattern()}, QDir::Files, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    return files;
}

QString Text(const nlohmann::json& value) {
    return value.is_string() ? ToQString(value.get_ref<const std::string&>()) : QString();
}

}  // namespace

RecentHeroes::RecentHeroes(QString folder) : folder_(std::move(folder)) {}

QString RecentHeroes::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/heros-recents");
}

QString RecentHeroes::Keep(std::string_view text) {
    if (current_.isEmpty()) {
        if (!QDir().mkpath(folder_)) {
            return QStringLiteral("le dossier « %1 » ne peut pas être créé").arg(folder_);
        }
        // The time first, so that the names sort as the heroes began; the process and a count,
        // so that no two heroes share a file, whether their files are written yet or not.
        const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                             QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++issued_);
        QString name = stem + ToQString(hero::kFileSuffix);
        for (int n = 2; QFileInfo::exists(folder_ + QLatin1Char('/') + name); ++n) {
            name = stem + QLatin1Char('-') + QString::number(n) + ToQString(hero::kFileSuffix);
        }
        current_ = folder_ + QLatin1Char('/') + name;
    }
    writer_.Write(current_, std::string(text));
    return writer_.TakeError();
}

void RecentHeroes::Drop() {
    if (!current_.isEmpty()) writer_.Remove(current_);
}

void RecentHeroes::StartNext() { current_.clear(); }

void RecentHeroes::ContinueIn(const QString& path) { current_ = path; }

std::vector<RecentHero> RecentHeroes::List() const {
    writer_.Flush();
    std::vector<RecentHero> heroes;
    const QString current = current_.isEmpty() ? QString() : QFileInfo(current_).absoluteFilePath();
    for (const QFileInfo& file : FilesNewestFirst(folder_)) {
        if (static_cast<int>(heroes.size()) == kShown) break;
        if (file.absoluteFilePath() == current) continue;
        std::string bytes;
        if (!ReadWhole(file.absoluteFilePath(), bytes).isEmpty()) continue;
        QString label = RecentLabel(bytes, file.lastModified());
        if (label.isEmpty()) continue;
        heroes.push_back({file.absoluteFilePath(), std::move(label)});
    }
    return heroes;
}

void RecentHeroes::Prune() const {
    const std::vector<RecentHero> shown = List();
    if (static_cast<int>(shown.size()) < kShown) return;
    const QDateTime oldestShown = QFileInfo(shown.back().path).lastModified();
    const QString current = current_.isEmpty() ? QString() : QFileInfo(current_).absoluteFilePath();
    for (const QFileInfo& file : FilesNewestFirst(folder_)) {
        const QString path = file.absoluteFilePath();
        if (path == current || file.lastModified() > oldestShown) continue;
        if (std::any_of(shown.begin(), shown.end(), [&](const RecentHero& h) { return h.path == path; })) {
            continue;
        }
        QFile::remove(path);
    }
}

QString RecentLabel(std::string_view fileText, const QDateTime& when) {
    nlohmann::json file;
    if (!hero::ParseJsonBounded(fileText, hero::kMaxFileBytes, file).empty()) return {};
    if (!file.is_object() || Text(file.value("format", nlohmann::json())) != ToQString(hero::kFormatName)) {
        return {};
    }
    QString who = Text(file.value("name", nlohmann::json()));
    if (who.isEmpty()) {
        const nlohmann::json summary = file.value("summary", nlohmann::json());
        const auto race = summary.is_object() ? summary.find("race") : summary.end();
        if (race != summary.end() && race->is_string()) {
            who = ToQString(hero::RaceCaptionOf(race->get_ref<const std::string&>()));
        }
    }
    if (who.isEmpty()) who = QStringLiteral("Héros sans nom");
    const QString time = QLocale(QLocale::French, QLocale::France)
                             .toString(when, QStringLiteral("d MMMM yyyy 'à' HH:mm"));
    return QStringLiteral("%1, le %2").arg(who, time);
}

}  // namespace ui
