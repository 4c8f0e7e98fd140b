// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QString>

#include "faces/BuiltInFaces.h"

namespace {

// The licence the program carries for its about box is the file beside the fonts, whole, and
// the families it registers are the ones that file names.
TEST(BuiltInFaces, CarryTheirLicenceWhole) {
    ASSERT_TRUE(faces::RegisterBuiltInFaces());
    QFile file(QStringLiteral(VELDRANOX_FACES_LICENCE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString licence = faces::BuiltInFacesLicence();
    EXPECT_EQ(licence, QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(licence.contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    for (std::string_view family : {faces::kSans, faces::kMono}) {
        const QString name =
            QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        EXPECT_TRUE(QFontDatabase::hasFamily(name)) << family;
        EXPECT_TRUE(licence.contains(name)) << family;
    }
}

}  // namespace
