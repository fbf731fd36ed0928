// Tiles `a1` and on. A press selects one; a press on one of its partners exchanges their pictures.
#pragma once

#include "puzzles/controls.h"

namespace mg {

/// A tile's frame is its picture. Pictures may repeat.
struct SwapTiles {
    std::vector<int> start, goal;
    Links partners;  ///< only the list of the tile pressed first counts
    Millis successDelay{0};
};

MechanismPtr tileSwap(SwapTiles tiles);

}  // namespace mg
