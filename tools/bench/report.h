// The table of the figures that the game is to reach, measured by probes.
#pragma once

namespace mg::bench {

struct Pace {
    int startRounds;   ///< starts of each kind, after one to warm up
    int windowRuns;    ///< runs of the window probe for each level
    int idleSeconds;   ///< of a still room, after as long again to settle
    int routeTouches;  ///< 0 for the whole route
    int growthLevels;  ///< levels opened and left
    int levelsMeasured;  ///< the first so many levels, 0 for all
};

inline constexpr Pace fullPace{7, 3, 3, 0, 100, 0};
/// Enough to see that every figure can be measured, in well under a minute however many levels there are.
inline constexpr Pace quickPace{2, 1, 1, 8, 5, 1};

void report(const Pace& pace);

}  // namespace mg::bench
