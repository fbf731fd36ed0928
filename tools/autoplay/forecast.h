// What the rules say would come of a move, worked out without making it. It knows nothing of the drawings.
#pragma once

#include "autoplay/player.h"

namespace mg::autoplay {

/// One thing that a player decides to do in a scene.
struct Move {
    enum class Kind { go, take, tap, drop, puzzle } kind;
    std::string object;        ///< what is tapped or dropped on; a puzzle's first control
    std::optional<Item> item;  ///< what is taken, dropped or read
    const Puzzle* puzzle = nullptr;
};

/// The state of a level at rest.
struct Situation {
    std::string scene;
    std::set<Flag> flags;
    std::set<Item> held;
    std::map<std::string, int> counts;
    std::set<Item> offered;      ///< in this showing of the scene
    std::set<std::string> open;  ///< the gates whose inner hotspots are armed
    bool puzzlesAtStart = false;
    bool escaped = false;

    static Situation of(const Player& player);
    bool holds(const Condition& condition) const;
    auto operator<=>(const Situation&) const = default;
};

struct Forecast {
    Move move;
    Situation then;
};

/// Every move that the rules allow: work in the scene first, then the ways out of it.
std::vector<Forecast> forecasts(const Rules& rules, const Situation& now);

}  // namespace mg::autoplay
