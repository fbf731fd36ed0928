// The table of the figures that the game is to reach, measured by probes.
#pragma once

namespace mg::bench {

struct Pace {
    int startRounds;   ///< starts of each kind, after one to warm up
    int windowRuns;    ///< runs of the window probe for each level
    int idleSeconds;   ///< of a still room, after as long again to settle
    int routeTouches;  ///< 0 for the whole route
    int growthLevels;  ///< levels opened and left
};

inline constexpr Pace fullPace{7, 3, 3, 0, 100};
/// Enough to see that every figure can be measured, in well under a minute.
inline constexpr Pace quickPace{2, 1, 1, 8, 5};

void report(const Pace& pace);

}  // namespace mg::bench
