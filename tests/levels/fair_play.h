// What can be measured of whether a level is fair to a finger.
#pragma once

#include "autoplay/player.h"
#include "faults.h"

namespace mg {

/// Measures the controls and drop targets of the scene as it stands.
void checkFairPlay(const autoplay::Player& player, Faults& faults);
/// Finds unlike items that lie on one slot of the bar.
void checkSlots(const autoplay::Player& player, Faults& faults);

}  // namespace mg
