// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtTextsInFrench.h"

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

// By hand rather than by regular expressions: the start reads Qt's texts, and the expressions'
// library alone costs 0.4 MiB resident.
QString WithFrenchSpacing(QString text) {
    constexpr QChar kNoBreak(0x00a0);
    constexpr QChar kNarrowNoBreak(0x202f);
    QString spaced;
    spaced.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if ((c == u' ' || c == kNarrowNoBreak) && next == u':') {
            spaced += kNoBreak;
        } else if ((c == u' ' || c == kNoBreak) && (next == u';' || next == u'!' || next == u'?')) {
            spaced += kNarrowNoBreak;
        } else {
            spaced += c;
        }
    }
    // A pair of straight quotes on one line becomes French quotes.
    QString quoted;
    quoted.reserve(spaced.size());
    for (qsizetype i = 0; i < spaced.size(); ++i) {
        if (spaced[i] == u'"') {
            qsizetype end = i + 1;
            while (end < spaced.size() && spaced[end] != u'"' && spaced[end] != u'\n') ++end;
            if (end < spaced.size() && spaced[end] == u'"') {
                quoted += QStringLiteral("«\u00a0");
                quoted += QStringView(spaced).mid(i + 1, end - i - 1);
                quoted += QStringLiteral("\u00a0»");
                i = end;
                continue;
            }
        }
        quoted += spaced[i];
    }
    return quoted;
}

bool QtTextsInFrench::Load(const QString& folder) {
    return debians_.load(QStringLiteral("qtbase_fr"), folder);
}

QString QtTextsInFrench::translate(const char* context, const char* sourceText,
                                   const char* disambiguation, int n) const {
    if (context && sourceText) {
        for (const OwnWords& own : kOwnWords) {
            if (std::strcmp(own.context, context) == 0 &&
                std::strcmp(own.source, sourceText) == 0) {
                return QString::fromUtf8(own.french);
            }
        }
    }
    const QString french = debians_.translate(context, sourceText, disambiguation, n);
    // Untranslated, Qt keeps its English text: it is left as it is.
    return french.isEmpty() ? french : WithFrenchSpacing(french);
}

}  // namespace ui
