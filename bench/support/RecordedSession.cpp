/*
 * Records a random run of clicks and plays it back, as pairs of sheet number and control.
 * Recording clicks a live sheet as it goes, because each choice depends on what the earlier clicks
 * left clickable. Replay must keep the recorded order, opening a new sheet wherever the number
 * changes.
 */
#include "support/RecordedSession.h"

#include <optional>
#include <random>

#include "forms/Form2.h"
#include "support/OpenSheet.h"

namespace bench {

namespace {

constexpr model::ControlId kQuitter = forms::form2::Id("Command15");

std::vector<model::ControlId> Clickable(const model::FormModel& sheet) {
    std::vector<model::ControlId> ids;
    for (std::size_t i = 0; i < sheet.Controls().size(); ++i) {
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        if (id != kQuitter && sheet.AcceptsClick(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<RecordedClick> RecordSession(std::size_t clicks, std::size_t clicksPerSheet,
                                         std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<RecordedClick> session;
    session.reserve(clicks);
    std::optional<OpenSheet> sheet;
    std::uint32_t sheetIndex = 0;
    std::size_t onThisSheet = 0;
    sheet.emplace();
    while (session.size() < clicks) {
        std::vector<model::ControlId> ids = Clickable(sheet->Model());
        // With 7 clicks at 3 per sheet, the numbers run 0 0 0 1 1 1 2 if no sheet runs out early.
        // Renewing records nothing, so progress needs clicksPerSheet of at least 1.
        if (ids.empty() || onThisSheet == clicksPerSheet) {
            sheet.emplace();
            ++sheetIndex;
            onThisSheet = 0;
            continue;
        }
        // The list is not empty here, so size() - 1 cannot wrap.
        const model::ControlId id =
            ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
        sheet->Click(id);
        session.push_back({sheetIndex, id});
        ++onThisSheet;
    }
    return session;
}

std::size_t ReplaySession(const std::vector<RecordedClick>& session) {
    std::optional<OpenSheet> sheet;
    std::optional<std::uint32_t> current;
    std::size_t taken = 0;
    for (const RecordedClick& click : session) {
        // An empty optional differs from every number, so the first click opens a sheet too.
        if (click.sheet != current) {
            sheet.emplace();
            current = click.sheet;
        }
        taken += sheet->Click(click.control) ? 1 : 0;
    }
    return taken;
}

}  // namespace bench
