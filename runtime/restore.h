// Makes a freshly built scene, and its small copies of other scenes, look as the flags say.
#pragma once

#include "runtime/board.h"

namespace mg {

/// `offer` is called for what the scene's own restores offer. A copy offers nothing.
void restore(Node& scene, const SceneRules& rules, Board& board,
             const std::function<void(const effect::Offer&)>& offer);

}  // namespace mg
