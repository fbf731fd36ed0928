// Generated surfaces: each makes a drawing from a few parameters and a seed.
#pragma once

#include "bake/expression.h"

namespace mg::bake {

struct Generator {
    std::map<std::string, std::string> defaults;
    std::string (*draw)(const Scope& parameters, Dice& dice);
};

/// The generator behind an element's name, if there is one.
const Generator* generatorFor(std::string_view element);

}  // namespace mg::bake
