// What the runtime needs of a puzzle family. The families themselves are in puzzles/.
#pragma once

#include "platform/level.h"

namespace mg {

/// A puzzle's surroundings while its scene is shown.
class PuzzleSite {
public:
    virtual ~PuzzleSite() = default;
    /// The scene, which holds the controls. What is attached to it or timed on it goes when the scene does.
    virtual Node& scene() const = 0;
    /// Whether the clues have been seen, so that the right answer counts.
    virtual bool ready() const = 0;
    virtual bool solved() const = 0;
    virtual void solve() = 0;
    virtual void setBoardInput(bool on) = 0;
};

/// What a tap on a control shows: its next frame, as a dial turns; its press, played through and back to
/// where it was, as a button; or pictures moving between the tiles, which trade places: two tapped in turn,
/// one tapped beside the empty place and that place, or all those along a line, each one on.
enum class Tapped { turns, isPressed, swaps, slides, rotates };

/// Whether the tiles trade pictures rather than each showing frames of its own.
constexpr bool trades(Tapped tapped) {
    return tapped == Tapped::swaps || tapped == Tapped::slides || tapped == Tapped::rotates;
}

class Mechanism {
public:
    virtual ~Mechanism() = default;

    /// The names of what is tapped, in their numbered order.
    virtual std::vector<std::string> controls() const = 0;
    /// The frame that each of `pictures` shows at the start, or once solved. Empty if they have no frames.
    virtual std::vector<int> frames(bool solved) const = 0;
    /// The parts whose frames those are: the controls themselves, unless they only move other parts.
    virtual std::vector<std::string> pictures() const { return controls(); }
    virtual void arm(PuzzleSite& site) const = 0;
    virtual Tapped tapped() const { return Tapped::turns; }
    /// Whether it is armed even when it is found solved.
    virtual bool outlastsSolving() const { return false; }

    /// The controls to tap, from the start, to solve it.
    virtual std::vector<std::string> solution() const = 0;
    /// Its tables, for the drawings of its clues.
    virtual Codes codes() const { return {}; }
};

}  // namespace mg
