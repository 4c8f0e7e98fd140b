// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RollsDialog.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <chrono>

#include "ui/Text.h"

namespace ui {

// Turns the roll log into lines of text and shows them in a modal dialog. ShowRolls fills its list
// from RollLines once, before the dialog runs, so what the player sees is a snapshot. The lines
// keep the order Entries() gives; nothing is sorted here.
QStringList RollLines(const hero::RollLog& log) {
    QStringList lines;
    for (const hero::RollLog::Entry& entry : log.Entries()) {
        // Qt takes whole milliseconds, so any finer part of the time is dropped.
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(entry.at.time_since_epoch())
                .count();
        const QString time =
            QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("HH:mm:ss"));
        lines << time + QStringLiteral(" — ") + ToQString(hero::RollText(entry.roll));
    }
    if (lines.isEmpty()) lines << QStringLiteral("Aucun jet pour l'instant.");
    return lines;
}

void ShowRolls(QWidget* parent, const hero::RollLog& log) {
    // On the stack: the widgets below are its children and are destroyed with it on return.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Derniers jets"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(
        QStringLiteral(
            "&Les derniers jets de la partie, vingt au plus, le plus récent en tête\u00a0:"),
        &dialog);
    layout->addWidget(label);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("Rolls"));
    list->setAccessibleName(QStringLiteral("Derniers jets"));
    list->addItems(RollLines(log));
    list->setMinimumWidth(320);
    // The "&" before "Les" makes Alt+L a shortcut, which needs this buddy to give the focus to.
    label->setBuddy(list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    // The sheet takes the keyboard back, as after the name's dialog.
    if (parent) parent->activateWindow();
}

}  // namespace ui
