// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

namespace ui {

// Qt's own texts in French as Debian translates them (qtbase_fr), mended where they break the
// French that the rest of the program writes: a no-break space before « : » and a narrow one
// before « ; », « ! » and « ? » where Qt's translators put a plain one, quotation marks « »
// for straight ones, and the program's own words for the few sentences that lack their full
// stop or say it in a way a player should not read ("Le fichier … existe déjà Voulez-vous
// l'écraser ?").
class QtTextsInFrench final : public QTranslator {
public:
    // Reads Debian's translations from `folder`; false when they are not there.
    bool Load(const QString& folder);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return debians_.isEmpty(); }

private:
    QTranslator debians_;
};

// `text` with French spacing: a no-break space (U+00A0) before « : », a narrow one (U+202F)
// before « ; », « ! » and « ? », in place of another space there, and straight double
// quotation marks as « ».
QString WithFrenchSpacing(QString text);

}  // namespace ui
