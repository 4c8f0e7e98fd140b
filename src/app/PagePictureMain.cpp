// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <cstdio>
#include <string_view>

#include "hero/HeroSummary.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetActions.h"
#include "hero/SheetText.h"
#include "print/SheetPage.h"
#include "faces/BuiltInFaces.h"

// Draws the printed page of the README's finished Elfe into a PNG, as paper at 110 dots to the
// inch shows it. Usage: veldranox-page-picture OUTPUT.png
namespace {

constexpr int kDotsPerInch = 110;

struct Steps {
    std::string_view action;
    int times;
};
// The players' guide's Elfe: every demi-point spent, 1D12+3, two levels of Blanc, three of Vert.
constexpr Steps kElfe[] = {
    {"race Elfe", 1},      {"valider-race", 1},     {"plus PointDeVie", 3}, {"plus Force", 3},
    {"plus Endurance", 5}, {"plus Initiative", 10}, {"plus Vitesse", 2},    {"plus Chance", 18},
    {"attaque", 1},        {"des faces +", 4},      {"des bonus +", 3},     {"valider-attaque", 1},
    {"magie Blanc 1", 1},  {"magie Blanc 2", 1},    {"magie Vert 1", 1},    {"magie Vert 2", 1},
    {"magie Vert 3", 1},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veldranox-page-picture OUTPUT.png\n");
        return 2;
    }
    hero::ReplaySheet sheet;
    for (const Steps& step : kElfe) {
        const hero::SheetAction* action = hero::ActionNamed(step.action);
        for (int i = 0; i < step.times; ++i) {
            if (!action || sheet.Take(*action) != hero::ReplaySheet::Taken::Done) {
                std::fprintf(stderr, "veldranox-page-picture: the action %.*s is not taken\n",
                             static_cast<int>(step.action.size()), step.action.data());
                return 1;
            }
        }
    }
    // A few notes of the player's, as the page sets them on its lines.
    const hero::SheetContent content = hero::SheetContentOf(
        hero::Summarise(sheet.Model()), "Aëlys",
        "Née à Sylvebrume, partie chercher son frère disparu.\nDoit 3 pièces d'or à Garn.");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    faces::RegisterBuiltInFaces();

    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
    QImage image((page * kDotsPerInch / 72.0).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    print::DrawSheet(painter, image, page, content);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "veldranox-page-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
