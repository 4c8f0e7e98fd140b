// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtTextsInFrench.h"

#include <QRegularExpression>
#include <array>
#include <cstring>

namespace ui {

namespace {

// The sentences of Qt's dialogs that the program says in its own words.
struct OwnWords {
    const char* context;
    const char* source;
    const char* french;
};
constexpr std::array kOwnWords{
    OwnWords{"QFileDialog", "%1 already exists.\nDo you want to replace it?",
             "Le fichier «\u00a0%1\u00a0» existe déjà.\nVoulez-vous le remplacer\u202f?"},
    OwnWords{"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
             "«\u00a0%1\u00a0» est protégé en écriture.\nVoulez-vous le supprimer quand "
             "même\u202f?"},
    OwnWords{"QFileDialog", "Are you sure you want to delete '%1'?",
             "Voulez-vous vraiment supprimer «\u00a0%1\u00a0»\u202f?"},
    OwnWords{"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?",
             "Le fichier «\u00a0%1\u00a0» existe déjà.\nVoulez-vous le remplacer\u202f?"},
};

}  // namespace

QString WithFrenchSpacing(QString text) {
    static const QRegularExpression beforeColon(QStringLiteral("[ \u202f]:"));
    static const QRegularExpression beforeOthers(QStringLiteral("[ \u00a0]([;!?])"));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\n]*)\""));
    text.replace(beforeColon, QStringLiteral("\u00a0:"));
    text.replace(beforeOthers, QStringLiteral("\u202f\\1"));
    text.replace(quoted, QStringLiteral("«\u00a0\\1\u00a0»"));
    return text;
}

bool QtTextsInFrench::Load(const QString& folder) {
    return debians_.load(QStringLiteral("qtbase_fr"), folder);
}

QString QtTextsInFrench::translate(const char* context, const char* sourceText,
                                   const char* disambiguation, int n) const {
    if (context && sourceText) {
        for (const OwnWords& own : kOwnWords) {
            if (std::strcmp(own.context, context) == 0 && std::strcmp(own.source, sourceText) == 0) {
                return QString::fromUtf8(own.french);
            }
        }
    }
    const QString french = debians_.translate(context, sourceText, disambiguation, n);
    // Untranslated, Qt keeps its English text: it is left as it is.
    return french.isEmpty() ? french : WithFrenchSpacing(french);
}

}  // namespace ui
