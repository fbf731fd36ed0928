// Puts a layout and its baked pictures together, and sets each close-up before its room, blurred.
#pragma once

#include "bake/layout.h"
#include "platform/pack.h"

namespace mg::bake {

Pack assemble(const Layout& layout, const Oven& oven);

/// A scene as it is first seen, at `density` pixels to a unit, cut to its part named "photo" if it has one.
Image photograph(const Art& scene, float density);

}  // namespace mg::bake
