// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

#include "print/PreviewLibrary.h"
#include "support/TempFolder.h"

namespace {

// The preview's library is opened from the places the program knows, the first one that has
// it; a place that holds something else, or nothing, is passed over, and when none serves the
// reason names the library and what went wrong with a file that is there.
TEST(PreviewLibraryTest, OpensTheFirstPlaceThatHoldsItAndSaysWhyWhenNoneDoes) {
    testing_support::TempFolder folder;
    const QString missing = QString::fromStdString(folder.File("absent/libveldranox-preview.so"));
    const QString text = QString::fromStdString(folder.File("libveldranox-preview.so"));
    testing_support::WriteFile(text.toStdString(), std::string(200, 'x'));
    // A real library of the system, without the preview's entry.
    const QString other = QStringLiteral("libm.so.6");

    const print::OpenedPreview fromTheProgram =
        print::OpenPreviewLibrary(QStringList{missing, text} + print::PreviewLibraryPlaces());
    EXPECT_NE(fromTheProgram.entry, nullptr) << fromTheProgram.why.toStdString();
    EXPECT_TRUE(fromTheProgram.why.isEmpty());

    struct Case {
        QStringList places;
        std::string said;  // in the reason
    };
    const Case cases[] = {
        {{}, "libveldranox-preview.so) n'a pas pu être ouverte"},
        {{missing}, "No such file"},
        {{missing, text}, "invalid ELF header"},
        {{other}, "undefined symbol: veldranox_preview_1"},
    };
    for (const Case& c : cases) {
        const print::OpenedPreview opened = print::OpenPreviewLibrary(c.places);
        EXPECT_EQ(opened.entry, nullptr) << c.said;
        EXPECT_NE(opened.why.toStdString().find(c.said), std::string::npos)
            << opened.why.toStdString();
        EXPECT_TRUE(opened.why.startsWith(QStringLiteral("la bibliothèque de l'aperçu")));
    }
}

}  // namespace
