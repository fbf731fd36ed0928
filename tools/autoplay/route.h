// Routes: play-throughs as text, one step a line. `#` starts a comment. A route begins just after the start
// button. Before the first step and after each one the game runs until it is at rest, unless the line ends in
// &.
//
//   tap NAME [xN]      NAME is an instance name, parent.child, or @X,Y in stage units
//   drag ITEM TARGET   onto the middle of the target's box, shown or not; either may be @X,Y
//   take               taps every world item that a finger could pick up now
//   wait TICKS
//   shot FILE          saves the stage as a PNG
//   expect scene img7 | flag hit6 1 | held side2 | gone side2 | counter countNum 3 | escaped
#pragma once

#include <istream>

#include "autoplay/player.h"

namespace mg::autoplay {

/// Throws Failure.
void playStep(const Player& player, const std::string& line);
/// Whether the line is a step that leaves the game running, so that the next one comes while it still plays.
bool leavesRunning(const std::string& line);
/// Throws a Failure that gives the number and the text of the first line that did not hold.
void replay(const Player& player, std::istream& route);
void replay(const Player& player, const std::string& route);

}  // namespace mg::autoplay
