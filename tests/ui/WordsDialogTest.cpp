// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include "ui/WordsDialog.h"

namespace {

using ui::WordsDialog;

struct DialogCase {
    std::string label;
    WordsDialog::Kind kind;
    QString typed;
    std::string kept;    // when taken
    QString reason;      // a part of what the dialog says when it refuses; empty when taken
};
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.label; }

class WordsDialogOk : public testing::TestWithParam<DialogCase> {};

// "OK" takes a text the hero can hold, as it keeps it; a text it cannot stays in the field,
// the dialog stays open and says why in French.
TEST_P(WordsDialogOk, TakesOrSaysWhyAndStaysOpen) {
    const DialogCase& c = GetParam();
    WordsDialog dialog(nullptr, c.kind, QStringLiteral("avant"));
    dialog.show();
    dialog.SetTyped(c.typed);
    dialog.accept();
    if (c.reason.isEmpty()) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Kept(), c.kept);
        EXPECT_EQ(dialog.Reason(), QString());
    } else {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.Reason().contains(c.reason)) << dialog.Reason().toStdString();
        EXPECT_EQ(dialog.Typed(), c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, WordsDialogOk,
    testing::Values(
        DialogCase{"NameTrimmed", WordsDialog::Kind::Name, QStringLiteral("  Aëlys  "), "Aëlys", {}},
        DialogCase{"NameTooLong", WordsDialog::Kind::Name, QString(61, QLatin1Char('W')), {},
                   QStringLiteral("60 caractères")},
        DialogCase{"NameWithControl", WordsDialog::Kind::Name, QStringLiteral("A\u0007b"), {},
                   QStringLiteral("Le nom contient un caractère de contrôle")},
        DialogCase{"NotesOfLines", WordsDialog::Kind::Notes, QStringLiteral("Arc\nÉpée"),
                   "Arc\nÉpée", {}},
        DialogCase{"NotesWithControl", WordsDialog::Kind::Notes, QStringLiteral("a\u001bb"), {},
                   QStringLiteral("Les notes contiennent")}),
    [](const auto& info) { return info.param.label; });

}  // namespace

#include <QDateTime>

#include "ui/RollsDialog.h"

namespace {

// "Derniers jets" lists the rolls newest first with their times of day, and says so when
// there is none yet.
TEST(RollsDialog, ListsTheRollsNewestFirstWithTheirTimes) {
    hero::RollLog log;
    EXPECT_EQ(ui::RollLines(log), QStringList{QStringLiteral("Aucun jet pour l'instant.")});
    const auto at = std::chrono::system_clock::now();
    log.Add({{1, 12, '+', 3}, {7}, 10}, at);
    log.Add({{1, 12, '+', 3}, {2}, 5}, at + std::chrono::seconds(1));
    const QStringList lines = ui::RollLines(log);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" — 1D12+3\u00a0: 2 + 3 = 5"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" — 1D12+3\u00a0: 7 + 3 = 10"))) << lines[1].toStdString();
    EXPECT_EQ(lines[1].left(8),
              QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 at.time_since_epoch())
                                                 .count())
                  .toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace
