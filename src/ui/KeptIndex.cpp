// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptIndex.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/RulesIdentity.h"
#include "ui/HeroFileIo.h"
#include "ui/Text.h"

namespace ui {

namespace {

// One line a file, its fields apart by tabs, and a last line that counts them: a start reads
// ten thousand entries in a few milliseconds, without building a document of them first.
constexpr std::string_view kIndexFormat = "veldranox-kept-index";
constexpr int kIndexVersion = 1;
// Some 150 bytes a hero: room for more than 200,000 of them.
constexpr std::size_t kMaxIndexBytes = std::size_t{32} << 20;
constexpr std::size_t kFields = 10;

QString IndexPath(const QString& folder) {
    return folder + QLatin1Char('/') + QLatin1String(kKeptIndexName);
}

std::string Header() {
    return std::string(kIndexFormat) + '\t' + std::to_string(kIndexVersion) + '\t' +
           std::string(hero::ProgramVersion()) + '\t' + std::to_string(hero::kRules);
}

// A text in a field: the tab, the newline and the backslash escaped.
void AppendEscaped(std::string& out, const QString& text) {
    for (const char c : text.toStdString()) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

bool Unescaped(std::string_view field, QString& text) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) return false;
        switch (field[i]) {
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    text = ToQString(out);
    return true;
}

template <class Number>
bool NumberOf(std::string_view field, Number& value, int base = 10) {
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    return error == std::errc() && end == field.data() + field.size() && !field.empty();
}

bool Split(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
        if (tab == std::string_view::npos) return true;
        from = tab + 1;
    }
}

// One entry, or false when it is not whole.
bool EntryOf(const std::vector<std::string_view>& f, const QString& base, QString& file,
             KeptRead& read) {
    if (f.size() != kFields) return false;
    qint64 written = 0;
    int kept = 0, finished = 0;
    if (!Unescaped(f[0], file) || file.isEmpty() || file.contains(QLatin1Char('/')) ||
        !NumberOf(f[1], read.size) || !NumberOf(f[2], written) || !NumberOf(f[3], kept) ||
        kept < 0 || kept > 1 || !NumberOf(f[4], finished) || finished < 0 || finished > 1 ||
        !NumberOf(f[5], read.fingerprint, 16)) {
        return false;
    }
    read.written = written;
    read.kept = kept == 1;
    if (!read.kept) return true;
    read.hero.path = base + file;
    read.hero.finished = finished == 1;
    read.hero.when = QDateTime::fromMSecsSinceEpoch(written);
    return Unescaped(f[6], read.hero.name) && Unescaped(f[7], read.hero.race) &&
           Unescaped(f[8], read.hero.code) && Unescaped(f[9], read.hero.values);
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
    if (!hero::ReadFileBounded(QFile::encodeName(IndexPath(folder)).toStdString(), kMaxIndexBytes,
                               bytes)
             .empty()) {
        return {};
    }
    std::string_view rest(bytes);
    const auto nextLine = [&rest](std::string_view& line) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view line;
    // Another program's version may read its files otherwise; other rules refuse other heroes.
    if (!nextLine(line) || line != Header()) return {};
    KeptReads reads;
    const QString base = QFileInfo(folder).absoluteFilePath() + QLatin1Char('/');
    std::vector<std::string_view> fields;
    std::size_t entries = 0;
    while (nextLine(line)) {
        Split(line, fields);
        if (fields.size() == 2 && fields[0] == "end") {
            std::size_t counted = 0;
            // What follows the count, or a count that is not the lines', is no index of ours.
            if (!rest.empty() || !NumberOf(fields[1], counted) || counted != entries) return {};
            return reads;
        }
        QString file;
        KeptRead read;
        // One entry that is not whole, and none is trusted: the index was not written so.
        if (!EntryOf(fields, base, file, read)) return {};
        reads.insert_or_assign(file, std::move(read));
        ++entries;
    }
    return {};  // cut short before its count
}

QString WriteKeptIndex(const QString& folder, const KeptReads& reads) {
    std::string text = Header() + '\n';
    text.reserve(reads.size() * 160);
    char number[32];
    for (const auto& [file, read] : reads) {
        AppendEscaped(text, file);
        text += '\t' + std::to_string(read.size) + '\t' + std::to_string(read.written) + '\t' +
                (read.kept ? '1' : '0') + '\t' + (read.kept && read.hero.finished ? '1' : '0') +
                '\t';
        const auto end = std::to_chars(number, number + sizeof number, read.fingerprint, 16).ptr;
        text.append(number, end);
        for (const QString* field :
             {&read.hero.name, &read.hero.race, &read.hero.code, &read.hero.values}) {
            text += '\t';
            if (read.kept) AppendEscaped(text, *field);
        }
        text += '\n';
    }
    text += "end\t" + std::to_string(reads.size()) + '\n';
    // The index is the program's own file: whatever else stands under its name (a link, a
    // folder, put there by someone) is left as it is, and the heroes are read from their files.
    const QString path = IndexPath(folder);
    const QFileInfo standing(path);
    if (standing.isSymLink() || (standing.exists() && !standing.isFile())) {
        return QStringLiteral("« %1 » n'est pas un fichier ordinaire").arg(path);
    }
    return WriteWhole(path, text);
}

}  // namespace ui
