// Turns the motions of a part (slide, turn, grow, fade, hinge) into one pose a frame.
#pragma once

#include <pugixml.hpp>

#include "platform/art.h"

namespace mg::bake {

bool isMotion(std::string_view tag);

/// `toArt` takes the part's own units to those of its baked object. Empty when the part has no motions.
std::vector<Pose> posesOf(pugi::xml_node part, int frames, const Matrix& toArt);

/// Which frames a list such as "1", "2-", "3-7 9" or "50%-" names.
std::vector<bool> framesIn(std::string_view spans, int frames);

}  // namespace mg::bake
