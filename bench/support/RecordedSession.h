#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/ControlDef.h"

namespace bench {

// One user click of a recorded session: on which of its sheets, and on which control.
struct RecordedClick {
    std::uint32_t sheet = 0;
    model::ControlId control;
};

// Records `clicks` clicks of a player who clicks at random, by `seed`, among the controls of the
// hero sheet that take a click ("QUITTER" aside). A player starts a new sheet after
// `clicksPerSheet` clicks, or as soon as nothing on the sheet takes a click.
std::vector<RecordedClick> RecordSession(std::size_t clicks, std::size_t clicksPerSheet,
                                         std::uint32_t seed);

// Replays a session on fresh sheets, each opened as the player opens it; returns how many of
// the clicks the sheets took (all of them, the session being replayed as recorded).
std::size_t ReplaySession(const std::vector<RecordedClick>& session);

}  // namespace bench
