// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeroExportAction.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "ui/HeroFileIo.h"
#include "ui/PlayerQuestions.h"
#include "ui/Text.h"

namespace ui {

namespace {

// The name to offer: the hero's printable characters only, nothing that leads out of the
// folder, "héros" when that leaves nothing.
QString SuggestedName(std::string_view name) {
    // The order matters: unwanted characters go first, then spaces are collapsed, and only then is
    // the start tested, so that a dot brought to the front by either step is still caught.
    // "../w/x" becomes "..wx", then "héros..wx"; a name of spaces alone becomes "héros".
    QString base;
    for (const QChar ch : ToQString(name)) {
        if (ch.isPrint() && ch != QLatin1Char('/')) base += ch;
    }
    base = base.simplified();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base.prepend(QStringLiteral("héros"));
    return base;
}

// Ends each failed step of the export the same way: the box blocks until the player closes it,
// then the caller returns these words as its own result.
QString Refused(QWidget* parent, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Exporter le héros"),
                    QStringLiteral("Le héros n'a pas été exporté\u00a0: %1.").arg(reason),
                    QMessageBox::Ok, parent);
    // A reason can quote a path, and Qt would otherwise guess whether text that looks like markup
    // is to be rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return QStringLiteral("Héros non exporté\u00a0: %1").arg(reason);
}

}  // namespace

hero::ExportedHero ExportedOf(const hero::HeroSession& session) {
    return {.summary = session.Summary(),
            .name = session.Name(),
            .notes = session.Notes(),
            .play = hero::ExportPlayOf(session.Play(), session.MaxHitPoints())};
}

QString ExportHeroWithDialog(QWidget* parent, PlayerQuestions& questions,
                             const hero::ExportedHero& hero) {
    const std::optional<ExportTarget> target = questions.ExportTo(parent, SuggestedName(hero.name));
    // No target is not a failure: it is told by the returned words alone, without a box.
    if (!target) return QStringLiteral("Aucun export écrit");
    const std::string path = QFile::encodeName(target->path).toStdString();
    if (const std::string reason = hero::WhyNotExportTo(target->format, path); !reason.empty()) {
        return Refused(parent, ToQString(reason));
    }
    std::string bytes;
    // The export is built whole in memory, so a refusal here comes before anything is written. The
    // pointer and the count make a run of one hero.
    if (const std::string reason = hero::Export(target->format, {&hero, 1}, bytes);
        !reason.empty()) {
        return Refused(parent, ToQString(reason));
    }
    if (const QString reason = WriteWhole(target->path, bytes); !reason.isEmpty()) {
        return Refused(parent, reason);
    }
    return QStringLiteral("Héros exporté dans «\u00a0%1\u00a0»")
        .arg(QFileInfo(target->path).fileName());
}

QString CopyForChat(const hero::ExportedHero& hero) {
    QGuiApplication::clipboard()->setText(ToQString(hero::ExportText({&hero, 1})));
    return QStringLiteral("Héros copié pour la discussion");
}

}  // namespace ui
