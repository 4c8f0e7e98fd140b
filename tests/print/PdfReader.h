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

}  // namespace print_test
