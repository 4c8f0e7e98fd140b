// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <vector>

namespace ui_test {

// The pictures of a rich text, in its order, as the text holds them (name, set size, alt text).
inline std::vector<QTextImageFormat> PicturesOf(const QTextDocument& document) {
    std::vector<QTextImageFormat> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) pictures.push_back(format.toImageFormat());
        }
    }
    return pictures;
}

}  // namespace ui_test
