// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecentHeroes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <set>
#include <nlohmann/json.hpp>

#include "hero/FileIo.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/HeroSummary.h"
#include "hero/JsonReading.h"
#include "hero/ReplaySheet.h"
#include "ui/HeroFileIo.h"
#include "ui/HeroTrash.h"
#include "ui/Text.h"

namespace ui {

// What one file of the folder gave when it was last read, and when it had last been written.
struct RecentHeroes::Read {
    qint64 size = -1;
    QDateTime written;
    bool kept = false;  // a kept hero that opens
    RecentHero hero;
    KeptContent content;  // alike, two files hold one hero
};

namespace {

// The names the program gives its kept heroes: when the hero began, the process and a count.
bool IsKeptName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-\\d+-\\d+(-\\d+)?\\.veldranox$"));
    return pattern.match(name).hasMatch();
}

// A lock that lasts as long as its holder runs, however long that is.
std::unique_ptr<QLockFile> LockBeside(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

// Whether a file of the folder, named `fileName`, whose JSON is `json`, is one the program
// kept: it bears the mark. Before the mark, the program kept its heroes in format 1 under the
// same names; such a file is one of them, since only the program names files so, and a
// player's file of format 1 would have had to be copied there under that name.
bool BearsKeptMark(const QString& fileName, const nlohmann::json& json) {
    if (!json.is_object()) return false;
    const auto mark = json.find(std::string(RecentHeroes::kKeptField));
    if (mark != json.end() && *mark == true) return true;
    const auto version = json.find("version");
    return IsKeptName(fileName) && version != json.end() && version->is_number_integer() &&
           *version == 1;
}

std::string MarkedAsKept(std::string_view text, const QString& heroFile) {
    // The file's text is one JSON object: the mark goes first in it.
    if (text.empty() || text.front() != '{') return std::string(text);
    std::string fields = "{\n  \"" + std::string(RecentHeroes::kKeptField) + "\": true,";
    const QByteArray path = heroFile.toUtf8();
    if (!path.isEmpty() && static_cast<std::size_t>(path.size()) <= RecentHeroes::kMaxHeroFileBytes) {
        fields += "\n  \"" + std::string(RecentHeroes::kHeroFileField) + "\": " +
                  nlohmann::json(path.toStdString())
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                  ",";
    }
    return fields + std::string(text.substr(1));
}

// Reads one file of the folder; it counts as a kept hero only with the mark, and only when it
// opens as a hero. The replay sheet is made at the first file that needs one.
std::shared_ptr<RecentHeroes::Read> ReadKeptFile(const QFileInfo& file,
                                                  std::unique_ptr<hero::ReplaySheet>& replay);

}  // namespace

RecentHeroes::RecentHeroes(QString folder) : folder_(std::move(folder)) {}

RecentHeroes::~RecentHeroes() {
    if (ahead_.joinable()) ahead_.join();
}

QString RecentHeroes::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/heros-recents");
}

void RecentHeroes::Hold(const QString& path) {
    lock_ = LockBeside(path);
    if (!lock_->tryLock(0)) lock_.reset();
}

QString RecentHeroes::RememberedFile(std::string_view keptBytes) {
    nlohmann::json json;
    if (!hero::ParseJsonBounded(keptBytes, hero::kMaxFileBytes, json).empty() || !json.is_object()) {
        return {};
    }
    const auto field = json.find(std::string(kHeroFileField));
    if (field == json.end() || !field->is_string()) return {};
    const std::string& path = field->get_ref<const std::string&>();
    if (path.empty() || path.size() > kMaxHeroFileBytes || path.front() != '/' ||
        path.find('\0') != std::string::npos) {
        return {};
    }
    return QString::fromStdString(path);
}

QString RecentHeroes::Keep(std::string_view text, const QString& heroFile) {
    if (current_.isEmpty()) {
        if (!QDir().mkpath(folder_)) {
            return QStringLiteral("le dossier «\u00a0%1\u00a0» ne peut pas être créé").arg(folder_);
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
        Hold(current_);
    }
    writer_.Write(current_, MarkedAsKept(text, heroFile));
    return writer_.TakeError();
}

void RecentHeroes::StartNext() {
    current_.clear();
    lock_.reset();
}

bool RecentHeroes::ContinueIn(const QString& path) {
    StartNext();
    Hold(path);
    if (!lock_) return false;
    current_ = path;
    return true;
}

void RecentHeroes::ReadAhead() {
    if (ahead_.joinable()) ahead_.join();
    ahead_ = std::thread([this] {
        RemoveStaleTemporaries();
        Scan();
    });
}

void RecentHeroes::RemoveStaleTemporaries() const {
    hero::RemoveStaleTemporaries(QFile::encodeName(folder_).toStdString(), std::chrono::minutes(1));
}

bool RecentHeroes::IsKeptFile(const QString& path) const {
    const QFileInfo file(path);
    const QString folder = QFileInfo(folder_).canonicalFilePath();
    // A link or a folder is never the program's, wherever it leads: writing the hero through
    // a link would change a file outside the folder.
    if (!IsKeptName(file.fileName()) || folder.isEmpty() || file.isSymLink() || !file.isFile() ||
        QFileInfo(file.absolutePath()).canonicalFilePath() != folder) {
        return false;
    }
    std::string bytes;
    nlohmann::json json;
    return ReadWhole(path, bytes).isEmpty() &&
           hero::ParseJsonBounded(bytes, hero::kMaxFileBytes, json).empty() &&
           BearsKeptMark(file.fileName(), json);
}

std::vector<std::pair<RecentHero, std::shared_ptr<const RecentHeroes::Read>>> RecentHeroes::Scan() {
    writer_.Flush();
    const std::lock_guard<std::mutex> hold(scanning_);
    const QFileInfoList files = QDir(folder_).entryInfoList(
        {QStringLiteral("*") + ToQString(hero::kFileSuffix)},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    std::map<QString, std::shared_ptr<const Read>> now;
    std::unique_ptr<hero::ReplaySheet> replay;
    for (const QFileInfo& file : files) {
        if (!IsKeptName(file.fileName()) || file.isSymLink()) continue;
        const QString path = file.absoluteFilePath();
        const auto before = read_.find(path);
        if (before != read_.end() && before->second->size == file.size() &&
            before->second->written == file.lastModified()) {
            now.emplace(path, before->second);
            continue;
        }
        now.emplace(path, ReadKeptFile(file, replay));
    }
    read_ = std::move(now);
    std::vector<std::shared_ptr<const Read>> kept;
    for (const auto& [path, read] : read_) {
        if (read->kept) kept.push_back(read);
    }
    // Newest first; files written at the same moment in the reverse order of their names,
    // which begin with the time their hero began.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a->written != b->written ? a->written > b->written : a->hero.path > b->hero.path;
    });
    std::vector<std::pair<RecentHero, std::shared_ptr<const Read>>> heroes;
    heroes.reserve(kept.size());
    for (const auto& r : kept) heroes.emplace_back(r->hero, r);
    return heroes;
}

std::vector<RecentHero> RecentHeroes::All() {
    const auto scanned = Scan();
    std::vector<RecentHero> heroes;
    // The heroes met so far, compared part by part: a text that joined them would make notes
    // that end with an action's words equal to a hero that has that action.
    const auto less = [](const KeptContent* a, const KeptContent* b) { return *a < *b; };
    std::set<const KeptContent*, decltype(less)> newer(less);
    const QString current = current_.isEmpty() ? QString() : QFileInfo(current_).absoluteFilePath();
    if (!current.isEmpty()) {
        for (const auto& [hero, read] : scanned) {
            if (hero.path == current) newer.insert(&read->content);
        }
    }
    for (const auto& [hero, read] : scanned) {
        if (hero.path == current) continue;
        // A copy of a newer kept hero, the hero in progress included, is of no more use.
        if (!newer.insert(&read->content).second && MoveToTrash(hero.path).has_value()) continue;
        heroes.push_back(hero);
    }
    return heroes;
}

std::vector<RecentHero> RecentHeroes::List() {
    std::vector<RecentHero> heroes = All();
    if (heroes.size() > static_cast<std::size_t>(kShown)) heroes.resize(kShown);
    return heroes;
}

std::optional<Trashed> RecentHeroes::MoveToTrash(const QString& path) {
    if (!IsKeptFile(path) || QFileInfo(path).isSymLink() ||
        QFileInfo(path).absoluteFilePath() == QFileInfo(current_).absoluteFilePath()) {
        return std::nullopt;
    }
    // Held while it moves: a program that opens it meanwhile waits, then finds it gone.
    const std::unique_ptr<QLockFile> lock = LockBeside(path);
    if (!lock->tryLock(0)) return std::nullopt;
    // Named after the hero in the trash, as the lists show it.
    RecentHero hero = HeroOf(path);
    std::optional<Trashed> trashed = ui::MoveToTrash(path, TrashNameOf(hero));
    if (!trashed) return std::nullopt;
    trashed->who = WhoOf(hero);
    trashed_.push_back(*trashed);
    return trashed;
}

std::vector<Trashed> RecentHeroes::TakeTrashed() { return std::exchange(trashed_, {}); }

RecentHero RecentHeroes::HeroOf(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    {
        const std::lock_guard<std::mutex> hold(scanning_);
        if (const auto found = read_.find(absolute); found != read_.end() && found->second->kept) {
            return found->second->hero;
        }
    }
    std::unique_ptr<hero::ReplaySheet> replay;
    return ReadKeptFile(QFileInfo(absolute), replay)->hero;
}

namespace {

QString AttributeValues(const hero::HeroSummary& summary) {
    QStringList values;
    for (const hero::AttributeSummary& a : summary.attributes) values << QString::number(a.value);
    return values.join(QLatin1Char('-'));
}

std::shared_ptr<RecentHeroes::Read> ReadKeptFile(const QFileInfo& file,
                                                  std::unique_ptr<hero::ReplaySheet>& replay) {
    auto out = std::make_shared<RecentHeroes::Read>();
    out->size = file.size();
    out->written = file.lastModified();
    std::string bytes;
    if (!ReadWhole(file.absoluteFilePath(), bytes).isEmpty()) return out;
    nlohmann::json json;
    if (!hero::ParseJsonBounded(bytes, hero::kMaxFileBytes, json).empty() || !json.is_object()) {
        return out;
    }
    if (!BearsKeptMark(file.fileName(), json)) return out;
    if (!replay) replay = std::make_unique<hero::ReplaySheet>();
    hero::HeroRead read;
    if (!hero::ReadHeroFile(bytes, *replay, read).empty()) return out;
    const hero::HeroSummary summary = hero::Summarise(replay->Model());
    out->kept = true;
    out->hero.path = file.absoluteFilePath();
    out->hero.name = ToQString(read.name);
    out->hero.race = ToQString(summary.raceCaption);
    if (const auto code = hero::EncodeCode(summary)) out->hero.code = ToQString(*code);
    out->hero.values = AttributeValues(summary);
    out->hero.finished = summary.finished;
    out->hero.when = out->written;
    out->hero.label = RecentLabel(out->hero);
    out->content = KeptContent{read.name, read.notes, read.actions};
    return out;
}

}  // namespace

QString RecentLabel(const RecentHero& hero) {
    constexpr int kLongest = 40;
    QString who;
    for (const QChar c : hero.name) who += c.category() == QChar::Other_Control ? QChar(' ') : c;
    who = who.simplified();
    if (who.size() > kLongest) {
        who.truncate(kLongest - 1);
        // Not between the two halves of a character outside the first plane.
        if (!who.isEmpty() && who.back().isHighSurrogate()) who.chop(1);
        who = who.trimmed() + QStringLiteral("…");
    }
    if (who.isEmpty()) {
        who = hero.race + QLatin1Char(' ') + (hero.code.isEmpty() ? hero.values : hero.code);
    }
    const QString time = QLocale(QLocale::French, QLocale::France)
                             .toString(hero.when, QStringLiteral("d MMMM yyyy 'à' HH:mm"));
    return QStringLiteral("%1, le %2").arg(who.trimmed(), time);
}

}  // namespace ui
