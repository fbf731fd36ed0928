// An impatient player with no plan, to find the states that a route never meets.
#pragma once

#include "autoplay/player.h"

namespace mg::autoplay {

/// Makes a few thousand touches, or as many as it takes to escape by luck: mostly on real controls and with
/// plausible drops, often in mid-animation. It leaves the game as it falls. `watch` is called after each.
void playAtRandom(const Player& player, unsigned seed, const Action& watch = {});

}  // namespace mg::autoplay
