// Tiles `a1` and on, and buttons `bt1` and on, each of which moves the pictures along its own line of tiles one
// cell on, the last picture coming round to the first cell. There is no selection.
#pragma once

#include "puzzles/controls.h"

namespace mg {

/// A tile's frame is its picture. Each line lists its cells in the order in which the pictures travel.
struct LineRotation {
    std::vector<int> start, goal;
    std::vector<std::vector<int>> lines;  ///< one for each button
    Millis successDelay{0};
};

/// The lines of a square grid, numbered row by row: each column down, each row left, each column up and each
/// row right, in that order, the rows and columns taken so that opposite buttons face each other.
std::vector<std::vector<int>> gridLines(int side);

MechanismPtr lineRotation(LineRotation rotation);

}  // namespace mg
