// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "ui/FrenchMoment.h"
#include "ui/KeptHeroesModel.h"

namespace ui_test {
namespace {

using Model = ui::KeptHeroesModel;

ui::RecentHero Hero(const char* name, const char* race, const char* code, bool finished, int day) {
    ui::RecentHero h;
    h.path = QStringLiteral("/kept/%1.veldranox").arg(day);
    h.name = QString::fromUtf8(name);
    h.race = QString::fromUtf8(race);
    h.code = QString::fromUtf8(code);
    h.values = QStringLiteral("4-4-6-20-4-36");
    h.finished = finished;
    h.when = QDateTime(QDate(2025, 12, day), QTime(18, 7));
    return h;
}

// Newest first, as the kept heroes come.
std::vector<ui::RecentHero> Heroes() {
    return {Hero("Zorn", "Troll", "", false, 24), Hero("Éowyn", "Elfe", "1B8D-1BG6-WX9", true, 23),
            Hero("eomer", "Homme", "", true, 22), Hero("Li\nra", "Fée", "", false, 21)};
}

std::vector<std::string> Column(const Model& model, int column) {
    std::vector<std::string> out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.push_back(model.index(row, column).data().toString().toStdString());
    }
    return out;
}

// The table's rows as the roster shows them: newest first, each of its columns sorted both
// ways (the names whatever their case and accents), and a filter over every column's text.
TEST(KeptHeroesModel, SortsByEachColumnAndFiltersOverAll) {
    Model model;
    model.Reset(Heroes());
    EXPECT_EQ(Column(model, Model::Name),
              (std::vector<std::string>{"Zorn", "Éowyn", "eomer", "Li ra"}));
    EXPECT_EQ(Column(model, Model::Code),
              (std::vector<std::string>{"4-4-6-20-4-36", "1B8D-1BG6-WX9", "4-4-6-20-4-36",
                                        "4-4-6-20-4-36"}));
    model.sort(Model::Name, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::Name),
              (std::vector<std::string>{"eomer", "Éowyn", "Li ra", "Zorn"}));
    model.sort(Model::Name, Qt::DescendingOrder);
    EXPECT_EQ(Column(model, Model::Name),
              (std::vector<std::string>{"Zorn", "Li ra", "Éowyn", "eomer"}));
    model.sort(Model::State, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::State),
              (std::vector<std::string>{"en cours", "en cours", "terminé", "terminé"}));
    model.sort(Model::Date, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::Name),
              (std::vector<std::string>{"Li ra", "eomer", "Éowyn", "Zorn"}));
    EXPECT_EQ(model.PathAt(0), QStringLiteral("/kept/21.veldranox"));

    model.SetFilter(QStringLiteral("TERMIN"));
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"eomer", "Éowyn"}));
    model.SetFilter(QStringLiteral("1bg6"));
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Éowyn"}));
    model.SetFilter(QStringLiteral("24 décembre"));
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Zorn"}));
    // The filter and the sort stand when the heroes are read again.
    model.Reset(Heroes());
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Zorn"}));
    model.SetFilter(QString());
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(Column(model, Model::Name).front(), "Li ra");
}

// The months are named as the locale names them, in every month.
TEST(KeptHeroesModel, DatesAreTheLocalesFrench) {
    const QLocale french(QLocale::French, QLocale::France);
    for (int month = 1; month <= 12; ++month) {
        const QDateTime when(QDate(2026, month, 3 * month), QTime(month, 5 * month));
        EXPECT_EQ(ui::FrenchMoment(when),
                  french.toString(when, QStringLiteral("d MMMM yyyy 'à' HH:mm")));
    }
}

// The first of a month is "1er" in French, in the roster's table as in the menu's labels;
// the other days are their number.
TEST(KeptHeroesModel, TheFirstOfAMonthIsThe1er) {
    struct Case {
        QDateTime when;
        const char* said;
    };
    const Case cases[] = {
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), "1er janvier 2027 à 00:00"},
        {QDateTime(QDate(2026, 2, 2), QTime(9, 5)), "2 février 2026 à 09:05"},
        {QDateTime(QDate(2026, 8, 1), QTime(18, 7)), "1er août 2026 à 18:07"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59)), "31 décembre 2026 à 23:59"},
        {QDateTime(QDate(2026, 10, 10), QTime(12, 0)), "10 octobre 2026 à 12:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::FrenchMoment(c.when).toStdString(), c.said);
        ui::RecentHero hero = Hero("Zorn", "Troll", "", false, 24);
        hero.when = c.when;
        EXPECT_EQ(ui::RecentLabel(hero).toStdString(), std::string("Zorn, le ") + c.said);
        Model model;
        model.Reset({hero});
        EXPECT_EQ(model.data(model.index(0, Model::Date), Qt::DisplayRole).toString().toStdString(),
                  c.said);
    }
    // The filter finds the first as it is written and as a player may type it.
    std::vector<ui::RecentHero> heroes = Heroes();
    heroes[0].when = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
    heroes[1].when = QDateTime(QDate(2025, 1, 11), QTime(8, 0));
    Model model;
    model.Reset(heroes);
    for (const char* typed : {"1er janvier", "1 janvier 2026"}) {
        model.SetFilter(QString::fromUtf8(typed));
        EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Zorn"})) << typed;
    }
    model.SetFilter(QStringLiteral("1 janvier"));
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Zorn", "Éowyn"}));
    model.SetFilter(QStringLiteral("er janvier"));
    EXPECT_EQ(Column(model, Model::Name), (std::vector<std::string>{"Zorn"}));
}

}  // namespace
}  // namespace ui_test
