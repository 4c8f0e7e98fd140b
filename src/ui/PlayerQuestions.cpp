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

// Runs the modal dialogs in which the player names a file, a text or a code, and turns each
// outcome into a plain value. Every dialog lives on the stack of the method that opens it, so its
// answer is read after exec() and before the method returns. Giving up comes back as an empty
// string or as nullopt, depending on the return type. The hero file dialogs share one set-up step,
// while the export dialog sets its own filters and maps the chosen one back to a format.
QString Suffix() { return ToQString(hero::kFileSuffix).mid(1); }

void Prepare(QFileDialog& dialog, const QString& recentFolder) {
    // Set before the other properties, as Qt asks, since it decides which dialog they apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(
        {QStringLiteral("Héros Veldranox (*%1)").arg(ToQString(hero::kFileSuffix)),
         QStringLiteral("Tous les fichiers (*)")});
    dialog.setDefaultSuffix(Suffix());
    // The empty test comes first because QDir of an empty path means the current directory, which
    // would pass exists().
    if (!recentFolder.isEmpty() && QDir(recentFolder).exists()) {
        // setSidebarUrls replaces the whole list, so the present places are read and extended.
        QList<QUrl> places = dialog.sidebarUrls();
        places.append(QUrl::fromLocalFile(recentFolder));
        dialog.setSidebarUrls(places);
    }
}

// A cancelled dialog and an accepted one without a file both give an empty string, so callers have
// one case to test.
QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

}  // namespace

namespace {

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

namespace {

// The filters of the export dialog, in the formats' order.
QString ExportFilter(hero::ExportFormat format) {
    // These texts are also keys: ExportTo finds the format again by comparing them whole, so no
    // two may be equal.
    switch (format) {
        case hero::ExportFormat::Text:
            return QStringLiteral("Texte pour la discussion (*.txt *.md)");
        case hero::ExportFormat::Json: return QStringLiteral("JSON ouvert (*.json)");
        case hero::ExportFormat::Foundry:
            return QStringLiteral("Acteur pour Foundry VTT, Simple Worldbuilding (*.json)");
    }
    return {};
}

// The first entry is the format the dialog starts with: its filter is listed first, and its suffix
// goes on the suggested name.
constexpr hero::ExportFormat kExportFormats[] = {hero::ExportFormat::Text, hero::ExportFormat::Json,
                                                 hero::ExportFormat::Foundry};

// ExportSuffixes must give at least one suffix, since front() of an empty list is undefined.
QString FirstSuffix(hero::ExportFormat format) {
    return ToQString(hero::ExportSuffixes(format).front()).mid(1);
}

}  // namespace

std::optional<ExportTarget> PlayerQuestions::ExportTo(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Exporter le héros"), StartFolder());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (hero::ExportFormat format : kExportFormats) filters << ExportFilter(format);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(FirstSuffix(kExportFormats[0]));
    // The name offered follows the format chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         for (hero::ExportFormat format : kExportFormats) {
                             if (ExportFilter(format) == filter)
                                 dialog.setDefaultSuffix(FirstSuffix(format));
                         }
                     });
    // With nothing suggested, this would offer a bare ending such as ".txt" as the name.
    if (!suggested.isEmpty())
        dialog.selectFile(suggested + QLatin1Char('.') + FirstSuffix(kExportFormats[0]));
    const QString path = Chosen(dialog);
    // Done before the path is tested, so that the parent is activated after a cancel too.
    if (parent) parent->activateWindow();
    if (path.isEmpty()) return std::nullopt;
    // The filter decides, not the path's ending: two formats share *.json, so "heros.json" alone
    // could mean either.
    for (hero::ExportFormat format : kExportFormats) {
        if (ExportFilter(format) == dialog.selectedNameFilter()) return ExportTarget{format, path};
    }
    // A filter that matches no format is treated as giving up.
    return std::nullopt;
}

QString StartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that was never created, hence the second test.
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

QString QtPlayerQuestions::SavePath(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Enregistrer le héros"), StartFolder());
    // The kept heroes' folder is the program's own: a hero saved there would be the player's
    // file among the program's, so it is offered only for opening.
    Prepare(dialog, QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a first save needs; OpenPath asks for
    // ExistingFile instead.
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

QString QtPlayerQuestions::CodeToLoad(QWidget* parent, const CodeCheck& check) {
    CodeDialog dialog(parent, check);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Code();
}

}  // namespace ui
