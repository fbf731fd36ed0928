// What every level defines, one function to a file.
#pragma once

#include "runtime/rules.h"

namespace mg {

void addScenes(Rules& level);
void addItems(Rules& level);
void addProps(Rules& level);
void addPuzzles(Rules& level);

}  // namespace mg
