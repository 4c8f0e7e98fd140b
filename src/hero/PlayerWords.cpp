// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/PlayerWords.h"

#include "hero/Utf8.h"

namespace hero {

namespace {

// Line feed, return and tab are control characters here as well; the callers that want to keep one
// must say so themselves.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// "10 000", thousands apart by a narrow no-break space, as French writes them.
std::string French(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, "\u202f");
    return digits;
}

// The subject of a refusal, with its verbs agreeing: "le nom contient", "les notes contiennent".
struct Subject {
    std::string_view name;
    std::string_view contains;
    std::string_view exceeds;
    std::string_view isNot;
};
constexpr Subject kName{"le nom", "contient", "dépasse", "n'est pas"};
constexpr Subject kNotes{"les notes", "contiennent", "dépassent", "ne sont pas"};
constexpr Subject kGearLine{"la ligne d'équipement", "contient", "dépasse", "n'est pas"};
constexpr Subject kJournalText{"l'entrée du journal", "contient", "dépasse", "n'est pas"};

// Checks `text` character by character, keeping what `keep` lets through.
template <class Allowed>
std::string Check(std::string_view text, std::size_t limit, const Subject& what, Allowed allowed) {
    const std::string subject(what.name);
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        // NextCharacter moves `at`, so the start is kept to name the byte where the faulty
        // character begins, counted from 1.
        const std::size_t start = at;
        char32_t c = 0;
        if (!NextCharacter(text, at, c)) {
            return subject + " " + std::string(what.isNot) + " du texte UTF-8 (octet n° " +
                   std::to_string(start + 1) + ")";
        }
        // `allowed` is asked only about control characters: the notes let line feeds and tabs
        // through, names and single lines let none through.
        if (IsControl(c) && !allowed(c)) {
            return subject + " " + std::string(what.contains) + " un caractère de contrôle (n° " +
                   std::to_string(count + 1) + ")";
        }
        // Counts characters, not bytes, so "é" is one. With a limit of 500, the 500th passes and
        // the 501st is refused.
        if (++count > limit) {
            return subject + " " + std::string(what.exceeds) + " " + French(limit) + " caractères";
        }
    }
    return {};
}

// Strips plain blanks only; a tab at either end stays and is then refused by Check. The result is
// a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Shared by the gear and the journal. Trimming comes first, so blanks at the ends do not count
// towards the limit and a line made only of blanks is refused as empty. `kept` is written only on
// success.
std::string CheckLine(std::string_view line, const Subject& what, std::string& kept) {
    line = Trimmed(line);
    if (line.empty()) return std::string(what.name) + " est vide";
    if (std::string reason =
            Check(line, kMaxPlayLineCharacters, what, [](char32_t) { return false; });
        !reason.empty()) {
        return reason;
    }
    kept = line;
    return {};
}

// Walks `text` a character at a time, handing `each` every character with its bytes; a byte
// that breaks UTF-8 comes as U+FFFD, and `broken` is set.
template <class Each>
void ForEachCharacter(std::string_view text, bool& broken, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        char32_t c = 0;
        if (!NextCharacter(text, at, c)) {
            broken = true;
            // Goes on from the very next byte, wherever NextCharacter left `at`. This guarantees
            // progress, and it means that one broken sequence can yield several U+FFFD.
            at = start + 1;
            each(char32_t{0xFFFD}, std::string_view("\xEF\xBF\xBD"));
            continue;
        }
        each(c, text.substr(start, at - start));
    }
}

// Keeps at most `limit` characters of `text`, which is UTF-8; true when it cut.
bool CutAt(std::string& text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character, so only first bytes are counted and the
        // cut falls just before one. "été" cut to one character keeps both bytes of its "é".
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (++count > limit) {
            text.resize(at);
            return true;
        }
    }
    return false;
}

void TrimBlanks(std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    // The text now begins with something other than a blank, so a last such character is sure to
    // be found.
    text.erase(text.find_last_not_of(' ') + 1);
}

// Characters that print nothing of their own, or break a line, or turn the text's direction:
// none belongs in a file's name.
bool PrintsNothing(char32_t c) {
    return IsControl(c) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

// Mends a name where CheckName would refuse it, and notes in `cleaned` what was done. The flags
// are only ever set, never cleared, so the caller supplies the starting state.
void CleanName(std::string& name, WordsCleaned& cleaned) {
    std::string out;
    out.reserve(name.size());
    bool broken = false;
    ForEachCharacter(name, broken, [&](char32_t c, std::string_view bytes) {
        if (IsControl(c)) {
            cleaned.nameControls = true;
            // A control character becomes a blank before the trimming, so one at either end
            // disappears altogether.
            out.push_back(' ');
        } else {
            out += bytes;
        }
    });
    // Broken UTF-8 shares the flag of the control characters, although its bytes became U+FFFD and
    // not blanks.
    if (broken) cleaned.nameControls = true;
    TrimBlanks(out);
    if (CutAt(out, kMaxNameCharacters)) {
        cleaned.nameCut = true;
        // The cut can fall just after a blank inside the name, which would then stand at its end,
        // so the name is trimmed again.
        TrimBlanks(out);
    }
    name = std::move(out);
}

// Mends notes in the same spirit as CleanName, but keeps line feeds and tabs and does not trim,
// since blanks at the ends may be part of the layout. Changing the line ends sets no flag.
void CleanNotes(std::string& notes, WordsCleaned& cleaned) {
    std::string out;
    out.reserve(notes.size());
    bool broken = false;
    bool afterReturn = false;
    ForEachCharacter(notes, broken, [&](char32_t c, std::string_view bytes) {
        // Remembers whether the previous character was a return before the flag is updated for
        // this one; the branch for line feeds needs the older value.
        const bool wasReturn = afterReturn;
        afterReturn = c == '\r';
        // Line ends made "\n", as the notes' dialog makes them.
        if (c == '\r') {
            out.push_back('\n');
        } else if (c == '\n') {
            // The return has already given the line feed of a "\r\n" pair, so this one is dropped.
            // "a\r\nb" and "a\rb" both become "a\nb", while "\r\r\n" gives two line ends.
            if (!wasReturn) out.push_back('\n');
        } else if (IsControl(c) && c != '\t') {
            cleaned.notesControls = true;
            out.push_back(' ');
        } else {
            out += bytes;
        }
    });
    if (broken) cleaned.notesControls = true;
    if (CutAt(out, kMaxNotesCharacters)) cleaned.notesCut = true;
    notes = std::move(out);
}

// Joins the repairs with commas, in a fixed order, the name before the notes; the text is empty
// when no flag is set.
std::string CleanedSaid(const WordsCleaned& cleaned) {
    std::string said;
    const auto add = [&said](bool done, std::string_view what) {
        if (!done) return;
        if (!said.empty()) said += ", ";
        said += what;
    };
    add(cleaned.nameControls, "caractères de contrôle du nom remplacés par des blancs");
    add(cleaned.nameCut, "nom coupé à " + French(kMaxNameCharacters) + " caractères");
    add(cleaned.notesControls, "caractères de contrôle des notes remplacés par des blancs");
    add(cleaned.notesCut, "notes coupées à " + French(kMaxNotesCharacters) + " caractères");
    return said;
}

// Takes what follows the last slash, without the characters that print nothing. An ending such as
// ".pdf" is not removed here. The result can be empty, as for "Vorn/", so the caller must allow
// for that.
std::string FileStemOf(std::string_view name) {
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    std::string out;
    bool broken = false;
    ForEachCharacter(name, broken, [&out](char32_t c, std::string_view bytes) {
        // Leaves out U+FFFD as well, whether it stands for a broken byte or was in the name
        // itself.
        if (!PrintsNothing(c) && c != 0xFFFD) out += bytes;
    });
    TrimBlanks(out);
    return out;
}

// Unlike a line of gear, an empty name is accepted, even one made only of blanks. `kept` receives
// the trimmed name, and only when the check passes.
std::string CheckName(std::string_view name, std::string& kept) {
    name = Trimmed(name);
    if (std::string reason = Check(name, kMaxNameCharacters, kName, [](char32_t) { return false; });
        !reason.empty()) {
        return reason;
    }
    kept = name;
    return {};
}

// Line ends are made "\n" before the check, so a "\r\n" counts as one character towards the limit
// and a return is not refused as a control character. The positions named in a refusal are those
// of this converted text.
std::string CheckNotes(std::string_view notes, std::string& kept) {
    std::string lines;
    lines.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == '\r') {
            lines.push_back('\n');
            // Steps over the line feed of a "\r\n" pair, whose line end has just been written; the
            // bound is tested first because the return may be the last byte.
            if (i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
        } else {
            lines.push_back(notes[i]);
        }
    }
    if (std::string reason = Check(lines, kMaxNotesCharacters, kNotes,
                                   [](char32_t c) { return c == '\n' || c == '\t'; });
        !reason.empty()) {
        return reason;
    }
    kept = std::move(lines);
    return {};
}

// Follows the same rule as CheckJournalText; only the subject named in the refusal differs.
std::string CheckGearLine(std::string_view line, std::string& kept) {
    return CheckLine(line, kGearLine, kept);
}

std::string CheckJournalText(std::string_view text, std::string& kept) {
    return CheckLine(text, kJournalText, kept);
}

}  // namespace hero
