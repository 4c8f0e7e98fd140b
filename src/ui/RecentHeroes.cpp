// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecentHeroes.h"

#include <QCoreApplication>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "hero/FileIo.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"
#include "hero/HeroSnapshot.h"
#include "hero/HeroSummary.h"
#include "hero/JsonReading.h"
#include "hero/ReplaySheet.h"
#include "ui/FrenchMoment.h"
#include "ui/HeroFileIo.h"
#include "ui/HeroTrash.h"
#include "ui/KeptIndex.h"
#include "ui/Text.h"

namespace ui {

struct RecentHeroes::Read {
    KeptReads files;
    bool indexRead = false;  // the index was read into `files`, or found missing
};

namespace {

// The names the program gives its kept heroes: when the hero began, the process and a count,
// "yyyyMMdd-HHmmss-zzz-PID-N.veldranox", perhaps with "-n" more. Matched by hand: a folder of
// ten thousand heroes is checked on every reading.
bool IsKeptName(const QString& name) {
    const QString suffix = ToQString(hero::kFileSuffix);
    if (!name.endsWith(suffix)) return false;
    const qsizetype end = name.size() - suffix.size();
    qsizetype at = 0;
    // A run of digits, exactly `count` long when given, then a dash unless it ends the stem.
    const auto digits = [&](int count) {
        const qsizetype from = at;
        while (at < end && name[at] >= QLatin1Char('0') && name[at] <= QLatin1Char('9')) ++at;
        return at > from && (count == 0 || at - from == count);
    };
    const auto dash = [&] { return at < end && name[at++] == QLatin1Char('-'); };
    if (!(digits(8) && dash() && digits(6) && dash() && digits(3) && dash() && digits(0) &&
          dash() && digits(0))) {
        return false;
    }
    if (at == end) return true;
    return dash() && digits(0) && at == end;
}

// The regular files of the folder under a kept hero's name, each with its size and time of
// last write, links left out: one lstat a file, not the path walks of a QFileInfo each.
struct NamedFile {
    QString name;
    qint64 size = 0;
    qint64 written = 0;  // in milliseconds, as QFileInfo::lastModified gives it
};
std::vector<NamedFile> KeptNamedFiles(const QString& folder) {
    std::vector<NamedFile> out;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir) return out;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!IsKeptName(name)) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        // As QFileInfo::lastModified gives it, to the millisecond.
        const qint64 ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
        out.push_back({name, qint64(st.st_size), ms});
    }
    ::closedir(dir);
    return out;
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
    if (!path.isEmpty() &&
        static_cast<std::size_t>(path.size()) <= RecentHeroes::kMaxHeroFileBytes) {
        fields += "\n  \"" + std::string(RecentHeroes::kHeroFileField) + "\": " +
                  nlohmann::json(path.toStdString())
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                  ",";
    }
    return fields + std::string(text.substr(1));
}

// A kept hero's name, notes and actions, each compared whole: what makes two files one hero.
std::optional<KeptContent> ContentOf(const QString& path) {
    std::string bytes;
    nlohmann::json json;
    if (!ReadWhole(path, bytes).isEmpty() ||
        !hero::ParseJsonBounded(bytes, hero::kMaxFileBytes, json).empty() ||
        !BearsKeptMark(QFileInfo(path).fileName(), json)) {
        return std::nullopt;
    }
    hero::ReplaySheet replay;
    hero::HeroRead read;
    if (!hero::ReadHeroFile(bytes, replay, read).empty()) return std::nullopt;
    return KeptContent{read.name, read.notes, read.actions};
}

// Reads one file of the folder; it counts as a kept hero only with the mark, and only when it
// opens as a hero. The replay sheet is made at the first file that needs one.
KeptRead ReadKeptFile(const QFileInfo& file, std::unique_ptr<hero::ReplaySheet>& replay);

// Newest first; files written at the same moment in the reverse order of their names, which
// begin with the time their hero began.
template <class Entry>
bool Newer(const Entry& a, const Entry& b) {
    return a.written != b.written ? a.written > b.written : a.hero.path > b.hero.path;
}

// A file written this recently may be written again within the same millisecond, at the same
// size: the index does not vouch for it, and the next start reads it again.
constexpr qint64 kSettledMs = 2000;

}  // namespace

RecentHeroes::RecentHeroes(QString folder)
    : folder_(std::move(folder)),
      read_(std::make_unique<Read>()),
      touchedRead_(std::make_unique<Read>()) {}

RecentHeroes::~RecentHeroes() {
    // A program that ends does not wait for a reading that nobody will look at.
    stopping_ = true;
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

QString RecentHeroes::Place() {
    if (!current_.isEmpty()) return {};
    if (!QDir().mkpath(folder_)) {
        return QStringLiteral("le dossier «\u00a0%1\u00a0» ne peut pas être créé").arg(folder_);
    }
    // The time first, so that the names sort as the heroes began; the process and a count,
    // so that no two heroes share a file, whether their files are written yet or not.
    const QString stem =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
        QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++issued_);
    QString name = stem + ToQString(hero::kFileSuffix);
    for (int n = 2; QFileInfo::exists(folder_ + QLatin1Char('/') + name); ++n) {
        name = stem + QLatin1Char('-') + QString::number(n) + ToQString(hero::kFileSuffix);
    }
    current_ = folder_ + QLatin1Char('/') + name;
    touched_.insert(QFileInfo(current_).absoluteFilePath());
    Hold(current_);
    return {};
}

QString RecentHeroes::RememberedFile(std::string_view keptBytes) {
    nlohmann::json json;
    if (!hero::ParseJsonBounded(keptBytes, hero::kMaxFileBytes, json).empty() ||
        !json.is_object()) {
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
    unplaced_ = false;
    if (QString reason = Place(); !reason.isEmpty()) {
        unplaced_ = true;
        return reason;
    }
    writer_.Write(current_, MarkedAsKept(text, heroFile));
    return writer_.TakeError();
}

QString RecentHeroes::Keep(hero::HeroSnapshot hero, const QString& heroFile) {
    unplaced_ = false;
    if (QString reason = Place(); !reason.isEmpty()) {
        unplaced_ = true;
        return reason;
    }
    writer_.WriteMade(current_, [kept = std::move(hero), heroFile] {
        return MarkedAsKept(hero::FileTextOf(kept), heroFile);
    });
    return writer_.TakeError();
}

bool RecentHeroes::InProgressUnkept() {
    Flush();
    return unplaced_ || (!current_.isEmpty() && writer_.Failing(current_));
}

void RecentHeroes::StartNext() {
    current_.clear();
    unplaced_ = false;
    lock_.reset();
}

bool RecentHeroes::ContinueIn(const QString& path) {
    StartNext();
    Hold(path);
    if (!lock_) return false;
    current_ = path;
    touched_.insert(QFileInfo(path).absoluteFilePath());
    return true;
}

void RecentHeroes::ReadAhead() {
    aheadTimer_ = std::make_unique<QTimer>();
    aheadTimer_->setSingleShot(true);
    QObject::connect(aheadTimer_.get(), &QTimer::timeout, [this] {
        if (ahead_.joinable()) ahead_.join();
        reading_ = true;
        ahead_ = std::thread([this] {
            RemoveStaleTemporaries();
            Scan();
            reading_ = false;
        });
    });
    aheadTimer_->start(kReadAheadDelayMs);
}

void RecentHeroes::ReadAgain() {
    if (reading_.exchange(true)) return;
    if (ahead_.joinable()) ahead_.join();
    ahead_ = std::thread([this] {
        Scan();
        reading_ = false;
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

void RecentHeroes::Scan() {
    writer_.Flush();
    const std::lock_guard<std::mutex> hold(scanning_);
    if (!read_->indexRead) {
        read_->files = ReadKeptIndex(folder_);
        read_->indexRead = true;
    }
    KeptReads now;
    std::unique_ptr<hero::ReplaySheet> replay;
    bool changed = false;
    for (const NamedFile& file : KeptNamedFiles(folder_)) {
        if (stopping_) return;
        const auto before = read_->files.find(file.name);
        if (before != read_->files.end() && before->second.size == file.size &&
            before->second.written == file.written) {
            now.insert(read_->files.extract(before));
            continue;
        }
        const QFileInfo info(folder_ + QLatin1Char('/') + file.name);
        KeptRead read = ReadKeptFile(info, replay);
        // The file's own figures, as the listing found them, whatever the read saw after.
        read.size = file.size;
        read.written = file.written;
        if (read.kept) read.hero.when = QDateTime::fromMSecsSinceEpoch(file.written);
        now.emplace(file.name, std::move(read));
        changed = true;
    }
    changed = changed || !read_->files.empty();  // files gone since
    read_->files = std::move(now);
    if (changed && QFileInfo(folder_).isDir()) {
        KeptReads settled;
        const qint64 settledBefore = QDateTime::currentMSecsSinceEpoch() - kSettledMs;
        for (const auto& [name, read] : read_->files) {
            if (read.written < settledBefore) settled.emplace(name, read);
        }
        // An index that cannot be written is read again from the files at the next start.
        WriteKeptIndex(folder_, settled);
    }
    Listed heroes;
    heroes.reserve(read_->files.size());
    for (const auto& [name, read] : read_->files) {
        if (read.kept) heroes.push_back({read.hero, read.fingerprint, read.written});
    }
    std::sort(heroes.begin(), heroes.end(), Newer<Entry>);
    const std::lock_guard<std::mutex> publish(latest_);
    listed_ = std::move(heroes);
}

RecentHeroes::Listed RecentHeroes::Latest() {
    {
        const std::lock_guard<std::mutex> hold(latest_);
        if (listed_) return *listed_;
    }
    // The first reading is under way, waits for its turn, or was never asked.
    if (aheadTimer_) aheadTimer_->stop();
    if (ahead_.joinable()) ahead_.join();
    bool read = false;
    {
        const std::lock_guard<std::mutex> hold(latest_);
        read = listed_.has_value();
    }
    if (!read) {
        RemoveStaleTemporaries();
        Scan();
    }
    const std::lock_guard<std::mutex> hold(latest_);
    return *listed_;
}

void RecentHeroes::Touched(Listed& listed) {
    if (touched_.empty()) return;
    writer_.Flush();
    std::unique_ptr<hero::ReplaySheet> replay;
    for (const QString& path : touched_) {
        std::erase_if(listed, [&path](const Entry& entry) { return entry.hero.path == path; });
        const QFileInfo file(path);
        if (!file.isFile() || file.isSymLink()) {
            touchedRead_->files.erase(path);
            continue;
        }
        KeptRead& read = touchedRead_->files[path];
        if (read.size != file.size() || read.written != file.lastModified().toMSecsSinceEpoch()) {
            read = ReadKeptFile(file, replay);
        }
        if (!read.kept) continue;
        const Entry touched{read.hero, read.fingerprint, read.written};
        listed.insert(std::lower_bound(listed.begin(), listed.end(), touched, Newer<Entry>),
                      touched);
    }
}

std::vector<RecentHero> RecentHeroes::All() {
    Listed scanned = Latest();
    Touched(scanned);
    // For the next call: another program may have kept or changed heroes meanwhile.
    ReadAgain();
    std::vector<RecentHero> heroes;
    heroes.reserve(scanned.size());
    const QString current = current_.isEmpty() ? QString() : QFileInfo(current_).absoluteFilePath();
    std::unordered_map<std::uint64_t, QString> newest;  // the newest file of each fingerprint
    if (!current.isEmpty()) {
        for (const auto& [hero, content, written] : scanned) {
            if (hero.path == current) newest.emplace(content, hero.path);
        }
    }
    for (const auto& [hero, content, written] : scanned) {
        if (hero.path == current) continue;
        // A copy of a newer kept hero, the hero in progress included, is of no more use. The
        // fingerprints only point at the copies: the two heroes' contents, compared whole,
        // decide, as two heroes that share a fingerprint are not one.
        const auto [same, first] = newest.emplace(content, hero.path);
        if (!first) {
            const std::optional<KeptContent> older = ContentOf(hero.path);
            if (older && older == ContentOf(same->second) && MoveToTrash(hero.path)) continue;
        }
        heroes.push_back(hero);
    }
    return heroes;
}

std::vector<RecentHero> RecentHeroes::List() {
    std::vector<RecentHero> heroes = All();
    if (heroes.size() > static_cast<std::size_t>(kShown)) heroes.resize(kShown);
    // Made for the few the menu shows, not for every hero read.
    for (RecentHero& hero : heroes) hero.label = RecentLabel(hero);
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
    const QString gone = QFileInfo(path).absoluteFilePath();
    const std::lock_guard<std::mutex> hold(latest_);
    if (listed_) {
        std::erase_if(*listed_, [&gone](const Entry& entry) { return entry.hero.path == gone; });
    }
    return trashed;
}

std::vector<Trashed> RecentHeroes::TakeTrashed() { return std::exchange(trashed_, {}); }

RecentHero RecentHeroes::HeroOf(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    {
        const std::lock_guard<std::mutex> hold(latest_);
        if (listed_) {
            for (const Entry& entry : *listed_) {
                if (entry.hero.path == absolute) return entry.hero;
            }
        }
    }
    std::unique_ptr<hero::ReplaySheet> replay;
    return ReadKeptFile(QFileInfo(absolute), replay).hero;
}

namespace {

QString AttributeValues(const hero::HeroSummary& summary) {
    QStringList values;
    for (const hero::AttributeSummary& a : summary.attributes) values << QString::number(a.value);
    return values.join(QLatin1Char('-'));
}

KeptRead ReadKeptFile(const QFileInfo& file, std::unique_ptr<hero::ReplaySheet>& replay) {
    KeptRead out;
    out.size = file.size();
    out.written = file.lastModified().toMSecsSinceEpoch();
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
    out.kept = true;
    out.hero.path = file.absoluteFilePath();
    out.hero.name = ToQString(read.name);
    out.hero.race = ToQString(summary.raceCaption);
    if (const auto code = hero::EncodeCode(summary)) out.hero.code = ToQString(*code);
    out.hero.values = AttributeValues(summary);
    out.hero.finished = summary.finished;
    out.hero.when = file.lastModified();
    // Each part with its length first, so that no two heroes' parts run into one another.
    std::uint64_t print = Fingerprint({});
    for (const std::string* part : {&read.name, &read.notes}) {
        print = Fingerprint(std::to_string(part->size()) + ':', print);
        print = Fingerprint(*part, print);
    }
    print = Fingerprint(std::to_string(read.actions.size()) + ':', print);
    for (const hero::SheetAction* a : read.actions) {
        print = Fingerprint(std::to_string(a->name.size()) + ':', print);
        print = Fingerprint(a->name, print);
    }
    out.fingerprint = print;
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
    return QStringLiteral("%1, le %2").arg(who.trimmed(), FrenchMoment(hero.when));
}

}  // namespace ui
