// Buttons `N1` to `Nn`, to be tapped in that order. A wrong tap starts the count again and is not itself
// counted.
#pragma once

#include "puzzles/controls.h"

namespace mg {

/// A button that is a clip plays when it is tapped, so that the press can be seen.
MechanismPtr sequence(int buttons);

}  // namespace mg
