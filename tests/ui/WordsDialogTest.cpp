// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include "ui/WordsDialog.h"

namespace {

using ui::WordsDialog;

struct DialogCase {
    std::string label;
    WordsDialog::Kind kind;
    QString typed;
    std::string kept;  // when taken
    QString reason;    // a part of what the dialog says when it refuses; empty when taken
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
        DialogCase{
            "NameTrimmed", WordsDialog::Kind::Name, QStringLiteral("  Aëlys  "), "Aëlys", {}},
        DialogCase{"NameOfSixtyBlanksAround",
                   WordsDialog::Kind::Name,
                   QStringLiteral(" ") + QString(58, QLatin1Char('W')) + QStringLiteral(" "),
                   std::string(58, 'W'),
                   {}},
        DialogCase{"NameWithControl",
                   WordsDialog::Kind::Name,
                   QStringLiteral("A\u0007b"),
                   {},
                   QStringLiteral("Le nom contient un caractère de contrôle")},
        DialogCase{
            "NotesOfLines", WordsDialog::Kind::Notes, QStringLiteral("Arc\nÉpée"), "Arc\nÉpée", {}},
        DialogCase{"NotesWithControl",
                   WordsDialog::Kind::Notes,
                   QStringLiteral("a\u001bb"),
                   {},
                   QStringLiteral("Les notes contiennent")}),
    [](const auto& info) { return info.param.label; });

// A letter outside Unicode's first plane, which Qt holds in two halves, is one character.
const QString kDragon = QString::fromUcs4(U"\U0001F409");

QString Times(int n, const QString& text) {
    QString all;
    for (int i = 0; i < n; ++i) all += text;
    return all;
}

// The name field stops at the hero's 60 characters, as the player types or pastes, wherever
// the cursor stands, and counts down what is left; "OK" then takes the whole name.
TEST(WordsDialogName, StopsAtSixtyCharactersAndCountsDown) {
    WordsDialog dialog(nullptr, WordsDialog::Kind::Name, QString());
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("HeroName"));
    auto* counter = dialog.findChild<QLabel*>(QStringLiteral("Remaining"));
    ASSERT_TRUE(field && counter);
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("60 caractères restants"));

    QTest::keyClicks(field, Times(48, QStringLiteral("a")));
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("12 caractères restants"));
    EXPECT_EQ(counter->text(), dialog.Remaining());
    QTest::keyClicks(field, Times(11, QStringLiteral("b")));
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("1 caractère restant"));
    QTest::keyClicks(field, Times(15, QStringLiteral("c")));  // 74 typed in all
    EXPECT_EQ(field->text(), Times(48, QStringLiteral("a")) + Times(11, QStringLiteral("b")) +
                                 QStringLiteral("c"));
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("0 caractère restant"));
    // Typed in the middle of a full name, a letter is not taken, and nothing else is lost.
    field->setCursorPosition(10);
    QTest::keyClicks(field, QStringLiteral("Z"));
    EXPECT_FALSE(field->text().contains(QLatin1Char('Z')));
    EXPECT_EQ(field->text().size(), 60);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Kept().size(), 60u);
    EXPECT_EQ(dialog.Reason(), QString());
}

TEST(WordsDialogName, PastedTextIsCutAtTheLimitAndLettersOfTwoHalvesCountOnce) {
    WordsDialog dialog(nullptr, WordsDialog::Kind::Name, QStringLiteral("Aëlys"));
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("HeroName"));
    ASSERT_NE(field, nullptr);
    // What comes past the limit is left out from the end of the paste, not from the name.
    field->setCursorPosition(2);
    field->insert(Times(80, QStringLiteral("x")));
    EXPECT_EQ(field->text(),
              QStringLiteral("Aë") + Times(55, QStringLiteral("x")) + QStringLiteral("lys"));
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("0 caractère restant"));

    field->clear();
    field->insert(Times(59, kDragon));
    EXPECT_EQ(dialog.Remaining(), QStringLiteral("1 caractère restant"));
    field->insert(Times(3, kDragon));
    EXPECT_EQ(field->text(), Times(60, kDragon));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Kept(), Times(60, kDragon).toStdString());
}

// Enter is a new line of the notes; Ctrl+Enter, on either key, gives them, as "OK" does.
TEST(WordsDialogNotes, CtrlEnterGivesTheNotes) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        WordsDialog dialog(nullptr, WordsDialog::Kind::Notes, QString());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("HeroNotes"));
        ASSERT_NE(text, nullptr);
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Arc"));
        QTest::keyClick(text, Qt::Key_Return);
        text->insertPlainText(QStringLiteral("Épée"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        QTest::keyClick(text, key, Qt::ControlModifier);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << key;
        EXPECT_EQ(dialog.Kept(), "Arc\nÉpée");
        EXPECT_FALSE(dialog.isVisible());
    }
}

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
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" — 1D12+3\u00a0: 2 + 3 = 5")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" — 1D12+3\u00a0: 7 + 3 = 10")))
        << lines[1].toStdString();
    EXPECT_EQ(
        lines[1].left(8),
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count())
            .toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace
