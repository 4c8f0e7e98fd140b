// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfReader.h"

#include <sstream>
#include <string_view>

#include "RunTool.h"

namespace print_test {

namespace {

// Runs the poppler command-line tools on a PDF and gathers what they print into one PdfReading,
// whose report Info searches by field. Each tool goes through Run, which appends a failure to the
// shared error string and still returns the output, so one reading can report several failures and
// error has to be checked first.
std::string Run(const std::string& tool, const std::vector<std::string>& args, std::string& error) {
    const tool_test::ToolRun run = tool_test::RunTool("/usr/bin/" + tool, "", {.args = args});
    if (run.timedOut || run.signal != 0 || run.exitCode != 0) {
        error += tool + " failed (" + std::to_string(run.exitCode) + "): " + run.err + "\n";
    }
    return run.out;
}

}  // namespace

std::string PdfReading::Info(const std::string& field) const {
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        // The colon makes the whole field name match: "Page" does not pick up "Pages:".
        if (line.rfind(field + ":", 0) != 0) continue;
        std::string value = line.substr(field.size() + 1);
        // "Pages:   1" gives "1"; a value of blanks alone becomes empty, the same answer as for a
        // missing field.
        value.erase(0, value.find_first_not_of(' '));
        return value;
    }
    return {};
}

PdfReading ReadPdf(const std::string& path) {
    PdfReading r;
    r.info = Run("pdfinfo", {path}, r.error);
    r.text = Run("pdftotext", {"-enc", "UTF-8", path, "-"}, r.error);
    r.layoutText = Run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}, r.error);
    std::istringstream lines(Run("pdffonts", {path}, r.error));
    std::string line;
    // Two lines of headings, then one line per font.
    for (int skip = 0; skip < 2 && std::getline(lines, line); ++skip) {
    }
    while (std::getline(lines, line)) {
        if (!line.empty()) r.fonts.push_back(line);
    }
    return r;
}

std::string Flatten(const std::string& text) {
    // The no-break spaces of French typography are blanks too: a PDF reader may give them back
    // as ordinary spaces.
    static constexpr std::string_view kNoBreak[] = {"\u00A0", "\u202F"};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        std::size_t wide = 0;
        for (std::string_view space : kNoBreak) {
            if (std::string_view(text).substr(i).starts_with(space)) wide = space.size();
        }
        const bool blank = wide > 0 || ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' ||
                           ch == '\f';
        if (blank) {
            // A blank is written only after a non-blank, so leading ones vanish and at most one is
            // left at the end: " a \n b " becomes "a b ".
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
            // The loop's own ++i passes the last byte: for U+202F, three bytes in UTF-8, i moves
            // by 2 here.
            if (wide > 0) i += wide - 1;
        } else {
            out.push_back(ch);
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace print_test
