// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>

namespace testing_support {

// Types `path` into Qt's own file dialog, once shown, as a player would: its folder, then its
// name in the name field. QFileDialog::selectFile leaves that field as it is when the field has
// the focus, which a dialog already shown may have given it, and an "accept" then only opens
// the folder: the test's answer left the dialog open on a loaded machine.
inline void TypeFileName(QFileDialog& dialog, const QString& path) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr) << "Qt's own dialog has a name field";
    if (QDir::isRelativePath(path)) {
        field->setText(path);
        return;
    }
    const QFileInfo file(path);
    dialog.setDirectory(file.absolutePath());
    field->setText(file.fileName());
}

}  // namespace testing_support
