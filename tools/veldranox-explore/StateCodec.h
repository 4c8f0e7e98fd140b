// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/FormModel.h"

namespace explore {

// A state of the sheet as one word per control: the caption as an index into a pool of
// texts, the two flags, the value and the colour. Two states are equal exactly when every
// control's record is.
using PackedState = std::vector<std::uint32_t>;

struct StateHash {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const StateHash&, const StateHash&) = default;
};

// Packs and unpacks states of one window. The pool only grows: an exploration meets few
// distinct texts (numbers, the race texts, the dice), however many states it sees.
class StateCodec {
public:
    explicit StateCodec(const model::FormModel& window);

    void Pack(const model::FormModel& window, PackedState& out);
    // Packs again only the controls listed, into a state that holds the others already.
    void Repack(const model::FormModel& window, std::span<const model::ControlId> controls,
                PackedState& out);
    // Writes the state into the model, running no handler: every control, or only the
    // controls listed (those that a click changed since the model held the state).
    void Restore(const PackedState& state, model::FormModel& window);
    void Restore(const PackedState& state, model::FormModel& window,
                 std::span<const model::ControlId> controls);

    static StateHash Hash(const PackedState& state);

private:
    std::uint32_t Word(std::size_t control, const model::ControlState& c);
    void RestoreOne(std::uint32_t word, std::size_t control, model::FormModel& window);
    std::uint32_t CaptionIndex(std::size_t control, const std::string& caption);
    std::uint32_t ColourIndex(const std::optional<model::Colour>& colour);

    std::vector<std::string> captions_;
    std::unordered_map<std::string, std::uint32_t> captionIndex_;
    std::vector<std::optional<model::Colour>> colours_;
    std::vector<std::uint32_t> lastCaption_;  // per control: most texts repeat state to state
    std::vector<model::ControlState> scratch_;
};

// The hashes of the states seen so far: open addressing, so that millions of states cost
// sixteen bytes each and a little room.
class SeenStates {
public:
    // Returns whether the state is new, and remembers it.
    bool Insert(StateHash hash);
    std::size_t Size() const { return size_; }

private:
    void Grow();

    std::vector<StateHash> slots_;
    std::size_t size_ = 0;
};

}  // namespace explore
