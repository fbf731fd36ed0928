// Finds the way out of a level from its rules, and plays it through pointer events.
#pragma once

#include "autoplay/forecast.h"

namespace mg::autoplay {

/// Told of each move, with the game at rest before it and after it.
struct Onlooker {
    std::function<void(const Move&)> before, after;
};

/// Plays on from wherever the game is to the escape, and returns what it did as a route. It always makes for
/// the nearest move that gains something, and looks at a puzzle's clues before solving it. Throws a Failure
/// that says what is left undone if there is no way out.
std::string solve(const Player& player, const Onlooker& onlooker = {});

}  // namespace mg::autoplay
