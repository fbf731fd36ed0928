// Tiles `q1` and on, on the cells of a graph. A tile next to the empty one slides into it when tapped.
#pragma once

#include "puzzles/controls.h"

namespace mg {

/// A tile's frame is its picture. Pictures may repeat, but only one tile shows the empty one.
struct SlidingTiles {
    std::vector<int> start, goal;
    int empty;
    Links links;
    bool locksBoard = false;  ///< a move holds the input lock, not just the tiles
};

MechanismPtr sliding(SlidingTiles tiles);

}  // namespace mg
