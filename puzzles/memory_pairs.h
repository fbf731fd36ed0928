// Face-down cards `N1` and on, of which card k pairs with card k + P. A counted pair takes no taps, until a miss
// turns every card back.
#pragma once

#include "puzzles/controls.h"

namespace mg {

/// A card's frames are the P faces and then the back. It turns about its origin.
MechanismPtr memoryPairs(int pairs);

}  // namespace mg
