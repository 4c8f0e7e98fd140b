// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartyPrint.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "hero/HeroCode.h"
#include "hero/HeroRoad.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetText.h"
#include "print/PdfExport.h"
#include "session/HeroSheet.h"

namespace bench {

namespace {

constexpr int kHeroes = 50;

// Fifty heroes of a random player, each of its own seed, as the codes a game master collects.
std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (std::uint32_t seed = 1; codes.size() < kHeroes; ++seed) {
        session::HeroSheet hero(session::Recording::Off);
        session::RecordRandomActions(hero, seed, 60, [] {});
        if (const auto code = hero::EncodeCode(hero.session.Summary())) codes.push_back(*code);
    }
    return codes;
}

// From the codes to the PDF's bytes: every hero built by its road through the rules, its page
// content, the party's page and each hero's page drawn into the PDF.
void PartyOfFifty(benchmark::State& state) {
    const std::vector<std::string> codes = Codes();
    for (auto _ : state) {
        std::vector<hero::SheetContent> party;
        for (const std::string& code : codes) {
            hero::ReplaySheet replay;
            std::vector<const hero::SheetAction*> road;
            if (!hero::BuildHeroFromCode(code, replay, road).empty()) {
                state.SkipWithError("a code of the party did not load");
                return;
            }
            party.push_back(hero::SheetContentOf(hero::Summarise(replay.Model()), ""));
        }
        const QByteArray pdf = print::PartyPdf(party);
        if (pdf.isEmpty()) {
            state.SkipWithError("the party's PDF was not drawn");
            return;
        }
        benchmark::DoNotOptimize(pdf.constData());
    }
}

}  // namespace

void RegisterPartyPrint() {
    benchmark::RegisterBenchmark("print/party PDF of 50 heroes from their codes", PartyOfFifty)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
