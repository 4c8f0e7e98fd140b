// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <string>

#include "print/PreviewLibrary.h"
#include "support/TempFolder.h"

namespace {

// The preview's library is opened from the places the program knows, the first one that has
// it; a place that holds something else, or nothing, is passed over, and when none serves the
// reason says in French what went wrong with a file that is there, or where the library was
// looked for: the dynamic linker's own text is English.
TEST(PreviewLibraryTest, OpensTheFirstPlaceThatHoldsItAndSaysWhyInFrenchWhenNoneDoes) {
    testing_support::TempFolder folder;
    const QString missing = QString::fromStdString(folder.File("absent/libveldranox-preview.so"));
    const QString text = QString::fromStdString(folder.File("libveldranox-preview.so"));
    testing_support::WriteFile(text.toStdString(), std::string(200, 'x'));
    const QString empty = QString::fromStdString(folder.File("empty.so"));
    testing_support::WriteFile(empty.toStdString(), "");
    // Begins as a library does, and is not one a system could load.
    const QString broken = QString::fromStdString(folder.File("broken.so"));
    testing_support::WriteFile(broken.toStdString(),
                               "\x7f"
                               "ELF" +
                                   std::string(200, '\0'));
    const QString folderItself = QString::fromStdString(folder.File("folder.so"));
    ASSERT_TRUE(QDir().mkpath(folderItself));
    // A real library of the system, without the preview's entry.
    const QString other = QStringLiteral("libm.so.6");

    const print::OpenedPreview fromTheProgram =
        print::OpenPreviewLibrary(QStringList{missing, text} + print::PreviewLibraryPlaces());
    EXPECT_NE(fromTheProgram.entry, nullptr) << fromTheProgram.why.toStdString();
    EXPECT_TRUE(fromTheProgram.why.isEmpty());

    const std::string absentFolder = folder.File("absent");
    struct Case {
        QStringList places;
        std::string why;  // whole
    };
    const Case cases[] = {
        {{}, "la bibliothèque de l'aperçu (libveldranox-preview.so) est introuvable"},
        {{missing},
         "la bibliothèque de l'aperçu (libveldranox-preview.so) est introuvable dans "
         "«\u00a0" +
             absentFolder + "\u00a0»"},
        {{missing, text}, "«\u00a0" + text.toStdString() + "\u00a0» n'est pas une bibliothèque"},
        {{empty}, "«\u00a0" + empty.toStdString() + "\u00a0» n'est pas une bibliothèque"},
        {{broken},
         "la bibliothèque «\u00a0" + broken.toStdString() +
             "\u00a0» n'a pas pu être chargée (il lui manque peut-être une bibliothèque dont "
             "elle dépend)"},
        {{folderItself}, "«\u00a0" + folderItself.toStdString() + "\u00a0» est un dossier"},
        {{missing, other},
         "la bibliothèque «\u00a0libm.so.6\u00a0» n'est pas celle de cette version de Veldranox"},
    };
    for (const Case& c : cases) {
        const print::OpenedPreview opened = print::OpenPreviewLibrary(c.places);
        EXPECT_EQ(opened.entry, nullptr) << c.why;
        EXPECT_EQ(opened.why.toStdString(), c.why);
    }
}

}  // namespace
