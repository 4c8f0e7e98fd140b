// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewLibrary.h"

#include <dlfcn.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

namespace {

// What went wrong with one place, in the program's own words: the dynamic linker's would come
// in English, and what it says is kept for the terminal.
struct Failure {
    bool there = false;  // something is at the place: its failure tells more than an absence
    QString why;
    QString system;
};

Failure FailureAt(const QString& place, bool opened, const QString& system) {
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(place));
    if (opened) {
        return {true,
                QStringLiteral("la bibliothèque «\u00a0%1\u00a0» n'est pas celle de cette "
                               "version de Veldranox")
                    .arg(shown),
                system};
    }
    const QFileInfo file(place);
    if (!file.exists()) return {false, {}, system};
    if (file.isDir()) {
        return {true, QStringLiteral("«\u00a0%1\u00a0» est un dossier").arg(shown), system};
    }
    // Every library begins with these four bytes; what lacks them is some other file.
    const QByteArray elfMagic = QByteArray("\x7f") + "ELF";
    QFile bytes(place);
    const bool elf = bytes.open(QIODevice::ReadOnly) && bytes.read(4) == elfMagic;
    if (!elf) {
        return {true, QStringLiteral("«\u00a0%1\u00a0» n'est pas une bibliothèque").arg(shown),
                system};
    }
    return {true,
            QStringLiteral("la bibliothèque «\u00a0%1\u00a0» n'a pas pu être chargée (il lui "
                           "manque peut-être une bibliothèque dont elle dépend)")
                .arg(shown),
            system};
}

}  // namespace

OpenedPreview OpenPreviewLibrary(const QStringList& places) {
    const QString name = QString::fromLatin1(preview::kPreviewLibrary);
    Failure told{false,
                 places.isEmpty()
                     ? QStringLiteral("la bibliothèque de l'aperçu (%1) est introuvable").arg(name)
                     : QStringLiteral("la bibliothèque de l'aperçu (%1) est introuvable dans "
                                      "«\u00a0%2\u00a0»")
                           .arg(name, QDir::toNativeSeparators(
                                          QFileInfo(QDir::cleanPath(places.front())).path())),
                 {}};
    for (const QString& place : places) {
        // Its symbols stay its own (RTLD_LOCAL), and every one is bound now, not at a click.
        void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        // dlerror()'s text lasts until the next call of the dynamic linker: copied at once.
        QString system;
        if (!library) {
            system = QString::fromLocal8Bit(dlerror());
        } else if (void* entry = dlsym(library, preview::kPreviewEntry)) {
            // The library stays open: the dialogs it made may outlive the call.
            return {reinterpret_cast<preview::PreviewEntry>(entry), {}};
        } else {
            system = QString::fromLocal8Bit(dlerror());
            dlclose(library);
        }
        // The first place's absence is said unless something that is there tells more.
        Failure failure = FailureAt(place, library != nullptr, system);
        if (told.system.isEmpty()) told.system = failure.system;
        if (failure.there && !told.there) told = std::move(failure);
    }
    if (!told.system.isEmpty()) {
        std::fprintf(stderr, "veldranox : %s\n", qPrintable(told.system));
    }
    return {nullptr, told.why};
}

const OpenedPreview& PreviewLibrary() {
    static const OpenedPreview opened = OpenPreviewLibrary(PreviewLibraryPlaces());
    return opened;
}

}  // namespace print
