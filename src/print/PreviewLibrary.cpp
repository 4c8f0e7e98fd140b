// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace print {

QStringList PreviewLibraryPlaces() {
    const QString name = QString::fromLatin1(preview::kPreviewLibrary);
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places{program + QStringLiteral("/" VELDRANOX_PREVIEW_FROM_PROGRAM "/") + name};
    // The build tree's folder is looked into only by a program of that tree, which trusts it
    // as much as itself; an installed program never reads there.
    const QString tree = QDir(QStringLiteral(VELDRANOX_BUILD_TREE)).canonicalPath();
    if (!tree.isEmpty() && program.startsWith(tree + QLatin1Char('/'))) {
        places << QStringLiteral(VELDRANOX_BUILD_LIBRARIES "/") + name;
    }
    return places;
}

OpenedPreview OpenPreviewLibrary(const QStringList& places) {
    // What went wrong with a library that is there tells more than that the others are not.
    QString why;
    bool whyOfAFile = false;
    for (const QString& place : places) {
        // Its symbols stay its own (RTLD_LOCAL), and every one is bound now, not at a click.
        void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        // dlerror()'s text lasts until the next call of the dynamic linker: copied at once.
        QString error;
        if (!library) {
            error = QString::fromLocal8Bit(dlerror());
        } else if (void* entry = dlsym(library, preview::kPreviewEntry)) {
            // The library stays open: the dialogs it made may outlive the call.
            return {reinterpret_cast<preview::PreviewEntry>(entry), {}};
        } else {
            error = QString::fromLocal8Bit(dlerror());
            dlclose(library);
        }
        const bool ofAFile = QFile::exists(place);
        if (why.isEmpty() || (ofAFile && !whyOfAFile)) {
            why = error;
            whyOfAFile = ofAFile;
        }
    }
    return {nullptr, QStringLiteral("la bibliothèque de l'aperçu (%1) n'a pas pu être ouverte%2")
                         .arg(QString::fromLatin1(preview::kPreviewLibrary),
                              why.isEmpty() ? QString() : QStringLiteral("\u00a0: ") + why)};
}

const OpenedPreview& PreviewLibrary() {
    static const OpenedPreview opened = OpenPreviewLibrary(PreviewLibraryPlaces());
    return opened;
}

}  // namespace print
