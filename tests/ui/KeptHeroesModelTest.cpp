// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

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

// The table's dates say what the menu's labels say, in every month.
TEST(KeptHeroesModel, DatesAreTheLocalesFrench) {
    const QLocale french(QLocale::French, QLocale::France);
    for (int month = 1; month <= 12; ++month) {
        const QDateTime when(QDate(2026, month, 3 * month), QTime(month, 5 * month));
        EXPECT_EQ(ui::FrenchMoment(when),
                  french.toString(when, QStringLiteral("d MMMM yyyy 'à' HH:mm")));
    }
}

}  // namespace
}  // namespace ui_test
