// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/SpokenNews.h"
#include "ui/SpokenText.h"

namespace ui_test {
namespace {

// The notifications the window shows now, by their words.
QStringList NewsOf(const QWidget& window) {
    QStringList said;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face && face->role() == QAccessible::Notification) {
            said << face->text(QAccessible::Name);
        }
    }
    return said;
}

struct NewsWindow {
    NewsWindow() : news(&window), button(&window) {
        window.show();
        button.setFocus();
    }
    QWidget window;
    ui::SpokenNews news;
    QPushButton button;
};

// News is a notification of its own, shown once the turn is over; the same words again are
// news again.
TEST(SpokenNews, EachSentenceIsANotificationOfItsOwn) {
    NewsWindow w;
    w.news.Say(QStringLiteral("Héros enregistré"));
    EXPECT_TRUE(NewsOf(w.window).isEmpty()) << "shown before the turn is over";
    ASSERT_TRUE(QTest::qWaitFor([&] { return NewsOf(w.window).size() == 1; }, 4000));
    EXPECT_EQ(NewsOf(w.window), QStringList{QStringLiteral("Héros enregistré")});
    w.news.Say(QStringLiteral("Héros enregistré"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return NewsOf(w.window).size() == 2; }, 4000));
}

// In one turn, the status bar's words that begin the action's sentence are not said again;
// others, after a focus move that says the action, are read with the focus, after it.
TEST(SpokenNews, TheStatusBarsWordsAreSaidOnceAndAfterTheAction) {
    NewsWindow w;
    w.news.Say(QStringLiteral("Annulé : + Force. Force : 4"));
    w.news.Say(QStringLiteral("Annulé : + Force"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NewsOf(w.window).isEmpty(); }, 4000));
    QTest::qWait(50);
    EXPECT_EQ(NewsOf(w.window), QStringList{QStringLiteral("Annulé : + Force. Force : 4")});

    w.button.setProperty(ui::kSaid, QStringLiteral("Nouveau héros : Homme/Femme"));
    w.news.HeardWithFocus(QStringLiteral("Nouveau héros : Homme/Femme"), w.button);
    w.news.Say(QStringLiteral("Nouveau héros : la fiche est vierge"));
    EXPECT_EQ(w.button.property(ui::kSaid).toString(),
              QStringLiteral("Nouveau héros : Homme/Femme. Nouveau héros : la fiche est vierge"));
    QTest::qWait(50);
    EXPECT_EQ(NewsOf(w.window).size(), 1) << "said twice";
}

}  // namespace
}  // namespace ui_test
