// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptIndex.h"

#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/JsonReading.h"
#include "hero/RulesIdentity.h"
#include "ui/HeroFileIo.h"
#include "ui/Text.h"

namespace ui {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kIndexFormat = "veldranox-kept-index";
constexpr int kIndexVersion = 1;
// Some 250 bytes a hero: room for more than 200,000 of them.
constexpr std::size_t kMaxIndexBytes = std::size_t{64} << 20;

QString IndexPath(const QString& folder) {
    return folder + QLatin1Char('/') + QLatin1String(kKeptIndexName);
}

std::string Utf8(const QString& text) { return text.toStdString(); }

QString Text(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string()
               ? ToQString(found->get_ref<const std::string&>())
               : QString();
}

// One entry, or false when it is not whole.
bool EntryOf(const Json& entry, const QString& folder, QString& file, KeptRead& read) {
    if (!entry.is_object()) return false;
    const auto name = entry.find("file");
    const auto size = entry.find("size");
    const auto written = entry.find("written");
    const auto kept = entry.find("kept");
    if (name == entry.end() || !name->is_string() || size == entry.end() ||
        !size->is_number_integer() || written == entry.end() || !written->is_number_integer() ||
        kept == entry.end() || !kept->is_boolean()) {
        return false;
    }
    file = ToQString(name->get_ref<const std::string&>());
    // A name with a folder in it is no file of this folder.
    if (file.isEmpty() || file.contains(QLatin1Char('/'))) return false;
    read.size = size->get<qint64>();
    read.written = QDateTime::fromMSecsSinceEpoch(written->get<qint64>());
    read.kept = kept->get<bool>();
    if (!read.kept) return true;
    const auto finished = entry.find("finished");
    const auto fingerprint = entry.find("fingerprint");
    if (finished == entry.end() || !finished->is_boolean() || fingerprint == entry.end() ||
        !fingerprint->is_number_unsigned()) {
        return false;
    }
    read.hero.path = QFileInfo(folder + QLatin1Char('/') + file).absoluteFilePath();
    read.hero.name = Text(entry, "name");
    read.hero.race = Text(entry, "race");
    read.hero.code = Text(entry, "code");
    read.hero.values = Text(entry, "values");
    read.hero.finished = finished->get<bool>();
    read.hero.when = read.written;
    read.hero.label = RecentLabel(read.hero);
    read.fingerprint = fingerprint->get<std::uint64_t>();
    return true;
}

}  // namespace

std::uint64_t Fingerprint(std::string_view text, std::uint64_t from) {
    for (const char c : text) {
        from ^= static_cast<unsigned char>(c);
        from *= 0x100000001b3ULL;
    }
    return from;
}

KeptReads ReadKeptIndex(const QString& folder) {
    std::string bytes;
    if (!hero::ReadFileBounded(QFile::encodeName(IndexPath(folder)).toStdString(),
                               kMaxIndexBytes, bytes)
             .empty()) {
        return {};
    }
    Json index;
    if (!hero::ParseJsonBounded(bytes, kMaxIndexBytes, index).empty() || !index.is_object()) {
        return {};
    }
    // Another program's version may read its files otherwise; other rules refuse other heroes.
    if (index.value("format", Json()) != kIndexFormat ||
        index.value("version", Json()) != kIndexVersion ||
        index.value("program", Json()) != hero::ProgramVersion() ||
        index.value("rules", Json()) != hero::kRules) {
        return {};
    }
    const auto files = index.find("files");
    if (files == index.end() || !files->is_array()) return {};
    KeptReads reads;
    for (const Json& entry : *files) {
        QString file;
        KeptRead read;
        // One entry that is not whole, and none is trusted: the index was not written so.
        if (!EntryOf(entry, folder, file, read)) return {};
        reads.insert_or_assign(file, std::move(read));
    }
    return reads;
}

QString WriteKeptIndex(const QString& folder, const KeptReads& reads) {
    Json files = Json::array();
    for (const auto& [file, read] : reads) {
        Json entry{{"file", Utf8(file)},
                   {"size", read.size},
                   {"written", read.written.toMSecsSinceEpoch()},
                   {"kept", read.kept}};
        if (read.kept) {
            entry["name"] = Utf8(read.hero.name);
            entry["race"] = Utf8(read.hero.race);
            entry["code"] = Utf8(read.hero.code);
            entry["values"] = Utf8(read.hero.values);
            entry["finished"] = read.hero.finished;
            entry["fingerprint"] = read.fingerprint;
        }
        files.push_back(std::move(entry));
    }
    const Json index{{"format", kIndexFormat},
                     {"version", kIndexVersion},
                     {"program", hero::ProgramVersion()},
                     {"rules", hero::kRules},
                     {"files", std::move(files)}};
    return WriteWhole(IndexPath(folder),
                      index.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace ui
