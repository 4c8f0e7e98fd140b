// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace print_test {

// What a real PDF reader (poppler's tools) finds in a PDF file.
struct PdfReading {
    std::string info;                // pdfinfo's report: "Pages:", "Page size:", "Title:", …
    std::string text;                // pdftotext's, in reading order
    std::string layoutText;          // pdftotext -layout's: a table's row stays one line
    std::vector<std::string> fonts;  // pdffonts' rows, one per font
    std::string error;               // what went wrong running the tools, if anything

    // The value of one field of pdfinfo's report, as it prints it.
    std::string Info(const std::string& field) const;
};
PdfReading ReadPdf(const std::string& path);

// Runs of blanks and line ends made one space, and the ends trimmed: a paragraph that the page
// wraps reads as the text it came from.
std::string Flatten(const std::string& text);

// A fresh, empty folder for one test's files, removed with everything in it when it goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Names() const;  // sorted

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace print_test
