// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/JsonReading.h"

#include <cmath>
#include <cstdint>

namespace hero {

namespace {

using Json = nlohmann::json;

// A place in the file, counted from 1 as the parser counts.
std::string Byte(std::size_t number) { return "à l'octet " + std::to_string(number); }

// The offset of the first bracket that opens a value nested past `limit`, or npos. Brackets
// inside strings do not count; a text that is not JSON is the parser's to refuse.
std::size_t TooDeep(std::string_view bytes, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string ParseJsonBounded(std::string_view bytes, std::size_t limit, Json& value) {
    if (bytes.size() > limit) {
        return "le fichier dépasse " + std::to_string(limit >> 20) + " Mio, ce n'est pas un héros";
    }
    if (bytes.empty()) return "le fichier est vide";
    // The parser would stop at a NUL byte as at the end of the text, and take what follows
    // for nothing; no JSON text holds one.
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        return "le fichier contient un octet nul (" + Byte(nul + 1) +
               ") : ce n'est pas du JSON, il est peut-être abîmé";
    }
    if (const auto deep = TooDeep(bytes, kMaxJsonDepth); deep != std::string_view::npos) {
        return "le fichier est imbriqué trop profondément (plus de " +
               std::to_string(kMaxJsonDepth) + " niveaux, " + Byte(deep + 1) +
               ") : ce n'est pas un héros";
    }
    try {
        value = Json::parse(bytes);
    } catch (const Json::parse_error& e) {
        // The parser's message is English; its one case worth its own words is a whole value
        // followed by more.
        if (std::string_view(e.what()).ends_with("; expected end of input")) {
            return "des données suivent la fin du JSON (" + Byte(e.byte) +
                   ") : le fichier est peut-être abîmé";
        }
        return "le fichier n'est pas du JSON lisible (erreur " + Byte(e.byte) +
               ") : il est peut-être coupé ou abîmé";
    } catch (const Json::out_of_range&) {
        // The one other refusal of the parser: a number past what a double holds (1e400).
        return "le fichier contient un nombre trop grand pour être lu : il est peut-être abîmé";
    }
    return {};
}

std::string ReadFormatVersion(const Json& file, int newest, int& version) {
    const auto field = file.find("version");
    const std::string newer = "le fichier est d'un format plus récent";
    const std::string readable = " que celui que ce programme lit (version " +
                                 std::to_string(newest) +
                                 ") : il faut une version plus récente de Veldranox";
    // Compared in its own type: nlohmann compares an unsigned past the signed range as negative.
    if (field != file.end() && field->is_number_unsigned()) {
        const auto v = field->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(newest)) {
            return newer + " (version " + std::to_string(v) + ")" + readable;
        }
        if (v >= 1) {
            version = static_cast<int>(v);
            return {};
        }
    }
    // A whole number past 64 bits reads as a double: still a version, only a larger one.
    if (field != file.end() && field->is_number_float()) {
        const double v = field->get<double>();
        if (std::isfinite(v) && v > newest && v == std::floor(v)) return newer + readable;
    }
    return "la version du format manque ou n'est pas un entier positif";
}

}  // namespace hero
