/*
 * Plays a random session on a sheet: before each click the controls that accept one are listed
 * afresh from the model, one is drawn, and a callback decides whether to go on. The invariant
 * check is such a callback, ending the session at the first breakage.
 */
#include "support/RandomClicks.h"

namespace testing_support {

std::vector<std::string> ClickableControls(Sheet& sheet) {
    std::vector<std::string> names;
    const model::FormModel& m = sheet.Model();
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        if (m[id].Name() != "Command15" && m.AcceptsClick(id)) {
            names.emplace_back(m[id].Name());
        }
    }
    return names;
}

void RandomClicks(Sheet& sheet, std::uint32_t seed, int actions,
                  const std::function<bool(const std::string&)>& after) {
    // The standard fixes this generator's numbers but not how the distribution maps them, so a
    // seed repeats its session only with the same standard library.
    std::mt19937 random(seed);
    for (int i = 0; i < actions; ++i) {
        const auto names = ClickableControls(sheet);
        // With no names, size() - 1 would wrap round to the largest index.
        if (names.empty()) return;
        const std::string& name =
            names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
        sheet.Click(name);
        if (!after(name)) return;
    }
}

std::string RandomSessionBreaks(Sheet& sheet, std::uint32_t seed, int actions) {
    std::string broken;
    int done = 0;
    RandomClicks(sheet, seed, actions, [&](const std::string& name) {
        ++done;
        broken = BrokenInvariant(sheet.Model());
        if (!broken.empty()) broken = "click " + std::to_string(done) + " on " + name + ": " + broken;
        return broken.empty();
    });
    return broken;
}

}  // namespace testing_support
