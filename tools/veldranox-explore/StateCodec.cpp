// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateCodec.h"

#include <stdexcept>

namespace explore {

namespace {

// Packs each control's record into one 32-bit word, restores records from such words, and keeps a
// set of state hashes. Packing fills the pools of captions and colours that the words index, so a
// state can be restored only through the codec that packed it. Restoring goes through a scratch
// copy of the window's records taken at construction, which supplies whatever a word does not
// hold.
constexpr std::uint32_t kFlagBits = 10;
constexpr std::uint32_t kMaxCaptions = 1u << (32 - kFlagBits);
// Six bits of colour index, shifted by 3, fill bits 3 to 8 and so stay below the caption, which
// starts at bit 10.
constexpr std::uint32_t kMaxColours = 1u << 6;

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

}  // namespace

StateCodec::StateCodec(const model::FormModel& window)
    : lastCaption_(window.Controls().size(), 0),
      scratch_(window.Controls().begin(), window.Controls().end()) {
    // Index 0 is the empty text, so the zeros that lastCaption_ starts with are valid indices
    // before anything is packed.
    captions_.emplace_back();
    captionIndex_.emplace(std::string(), 0);
}

std::uint32_t StateCodec::CaptionIndex(std::size_t control, const std::string& caption) {
    const std::uint32_t last = lastCaption_[control];
    if (captions_[last] == caption) return last;
    auto [it, added] = captionIndex_.emplace(caption, static_cast<std::uint32_t>(captions_.size()));
    if (added) {
        if (captions_.size() >= kMaxCaptions) throw std::length_error("too many distinct texts");
        captions_.push_back(caption);
    }
    lastCaption_[control] = it->second;
    return it->second;
}

std::uint32_t StateCodec::ColourIndex(const std::optional<model::Colour>& colour) {
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        if (colours_[i] == colour) return static_cast<std::uint32_t>(i);
    }
    if (colours_.size() >= kMaxColours) throw std::length_error("too many distinct colours");
    colours_.push_back(colour);
    return static_cast<std::uint32_t>(colours_.size() - 1);
}

std::uint32_t StateCodec::Word(std::size_t control, const model::ControlState& c) {
    // Enabled, visible, value 0 and colour index 2 give 1 + 2 + 16 = 19; with caption index 5 the
    // word is 5 * 1024 + 19 = 5139. The value is kept only as zero or not, and comes back as 0 or
    // 1.
    const std::uint32_t flags = (c.enabled ? 1u : 0u) | (c.visible ? 2u : 0u) |
                                (c.value != 0 ? 4u : 0u) | (ColourIndex(c.foreColor) << 3);
    return (CaptionIndex(control, c.caption) << kFlagBits) | flags;
}

void StateCodec::Pack(const model::FormModel& window, PackedState& out) {
    const auto controls = window.Controls();
    out.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) out[i] = Word(i, controls[i]);
}

void StateCodec::Repack(const model::FormModel& window, std::span<const model::ControlId> controls,
                        PackedState& out) {
    for (model::ControlId id : controls) out[id.index] = Word(id.index, window[id]);
}

void StateCodec::RestoreOne(std::uint32_t word, std::size_t control, model::FormModel& window) {
    model::ControlState& c = scratch_[control];
    const std::string& caption = captions_[word >> kFlagBits];
    if (c.caption != caption) c.caption = caption;
    c.enabled = (word & 1u) != 0;
    c.visible = (word & 2u) != 0;
    c.value = (word & 4u) != 0 ? 1 : 0;
    c.foreColor = colours_[(word >> 3) & (kMaxColours - 1)];
    window.RestoreRecord(model::ControlId{static_cast<std::uint16_t>(control)}, c);
}

void StateCodec::Restore(const PackedState& state, model::FormModel& window) {
    if (state.size() != scratch_.size()) throw std::invalid_argument("a state of another window");
    for (std::size_t i = 0; i < state.size(); ++i) RestoreOne(state[i], i, window);
}

void StateCodec::Restore(const PackedState& state, model::FormModel& window,
                         std::span<const model::ControlId> controls) {
    if (state.size() != scratch_.size()) throw std::invalid_argument("a state of another window");
    for (model::ControlId id : controls) RestoreOne(state[id.index], id.index, window);
}

StateHash StateCodec::Hash(const PackedState& state) {
    std::uint64_t high = 0x9e3779b97f4a7c15ULL;
    std::uint64_t low = 0x2545f4914f6cdd1dULL;
    for (std::uint32_t word : state) {
        high = Mix(high ^ word);
        low = Mix(low + word * 0xff51afd7ed558ccdULL + 1);
    }
    // Setting the lowest bit keeps high from being 0, which marks a free slot in SeenStates.
    return StateHash{high | 1u, low};  // never the empty slot's zero
}

bool SeenStates::Insert(StateHash hash) {
    // Growing before the probe keeps the table at most 70% full, so the loop below always meets a
    // free slot. With no slots, 10 > 0 makes the first 1024; the 717th state then doubles them, as
    // 7170 > 7168.
    if ((size_ + 1) * 10 > slots_.size() * 7) Grow();
    // The slot count is a power of two, 1024 doubled, so the mask does the work of a modulo.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash.low & mask;; i = (i + 1) & mask) {
        if (slots_[i] == hash) return false;
        if (slots_[i].high == 0) {
            slots_[i] = hash;
            ++size_;
            return true;
        }
    }
}

void SeenStates::Grow() {
    std::vector<StateHash> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, StateHash{});
    // Insert counts every moved hash again, so the size restarts at 0. The doubled table has room
    // for them all, and these calls do not grow it again.
    size_ = 0;
    for (const StateHash& h : old) {
        if (h.high != 0) Insert(h);
    }
}

}  // namespace explore
