// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlayerQuestions.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

#include "hero/HeroFile.h"
#include "ui/Text.h"
#include "ui/WordsDialog.h"

namespace ui {

namespace {

// Drops the first character, so that ".abc" would give "abc", while the name filter uses the
// suffix in full.
QString Suffix() { return ToQString(hero::kFileSuffix).mid(1); }

void Prepare(QFileDialog& dialog, const QString& recentFolder) {
    // Qt wants this option set before the dialog's other properties, hence its place ahead of the
    // filters and the sidebar.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("Héros Veldranox (*%1)").arg(ToQString(hero::kFileSuffix)),
                           QStringLiteral("Tous les fichiers (*)")});
    dialog.setDefaultSuffix(Suffix());
    // The test for an empty text is needed because QDir takes an empty path as the current folder,
    // which would then be offered.
    if (!recentFolder.isEmpty() && QDir(recentFolder).exists()) {
        // Setting the sidebar replaces its whole list, so the folder is added to the places
        // already there.
        QList<QUrl> places = dialog.sidebarUrls();
        places.append(QUrl::fromLocalFile(recentFolder));
        dialog.setSidebarUrls(places);
    }
}

// An empty result means that the player cancelled or that nothing was selected; callers get no
// other sign.
QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

}  // namespace

namespace {

// Returns nullopt on cancel, which keeps it apart from an accepted text that happens to be empty.
std::optional<std::string> Words(QWidget* parent, WordsDialog::Kind kind, const QString& current) {
    WordsDialog dialog(parent, kind, current);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The sheet takes the keyboard back, so that its shortcuts work at once, also where no
    // window manager gives it back.
    if (parent) parent->activateWindow();
    if (!accepted) return std::nullopt;
    return dialog.Kept();
}

}  // namespace

std::optional<std::string> PlayerQuestions::NameToGive(QWidget* parent, const QString& current) {
    return Words(parent, WordsDialog::Kind::Name, current);
}

std::optional<std::string> PlayerQuestions::NotesToGive(QWidget* parent, const QString& current) {
    return Words(parent, WordsDialog::Kind::Notes, current);
}

// Falls back to the home folder when the platform names no documents folder or the one it names
// does not exist.
QString StartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

QString QtPlayerQuestions::SavePath(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Enregistrer le héros"), StartFolder());
    // The kept heroes' folder is the program's own: a hero saved there would be the player's
    // file among the program's, so it is offered only for opening.
    Prepare(dialog, QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet, as a new hero's does, whereas OpenPath() asks
    // for ExistingFile.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!suggested.isEmpty()) dialog.selectFile(suggested);
    return Chosen(dialog);
}

QString QtPlayerQuestions::OpenPath(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Ouvrir un héros"), StartFolder());
    Prepare(dialog, recentFolder_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog);
}

// The check is handed to the dialog, and the code is read only after acceptance; cancelling gives
// an empty text.
QString QtPlayerQuestions::CodeToLoad(QWidget* parent, const CodeCheck& check) {
    CodeDialog dialog(parent, check);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Code();
}

}  // namespace ui
