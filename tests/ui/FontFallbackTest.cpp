// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <set>
#include <string>

#include "forms/Fonts.h"
#include "ui/FontStandIns.h"

namespace ui_test {
namespace {

// The faces built in hold the Latin characters that the program's texts and the names use;
// a name in another script is drawn all the same, its letters in a face of the system, never
// as empty boxes.
TEST(FontFallback, ANameOutsideTheFacesIsDrawnInTheSystemsFaces) {
    for (const model::Font& listed : {forms::kSansSerif, forms::kSansSerifBold}) {
        const QFont font = ui::StandInFont(listed);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_EQ(raw.familyName(), QStringLiteral("Veldranox Sans"));
        for (char32_t c = 0x20; c <= 0x17F; ++c) {
            if (c >= 0x7F && c < 0xA0) continue;
            EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        for (const QChar c : QStringLiteral("«»…’‘“”–—\u202F")) {
            EXPECT_TRUE(raw.supportsCharacter(c)) << static_cast<unsigned>(c.unicode());
        }
        EXPECT_FALSE(raw.supportsCharacter(QChar(0x03A9)));  // Ω: outside the faces

        QTextLayout layout(QStringLiteral("Aelis Ωμέγα"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        std::set<QString> families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families.insert(run.rawFont().familyName());
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "a missing glyph";
        }
        EXPECT_TRUE(families.contains(QStringLiteral("Veldranox Sans")));
        EXPECT_EQ(families.size(), 2u);
    }
}

}  // namespace
}  // namespace ui_test
