// Dials that step forward, one state a tap, and never wrap. The drawing decides how many states they have.
#pragma once

#include "puzzles/controls.h"

namespace mg {

enum class DialForm {
    guarded,    ///< once solved, the dials stand still
    unguarded,  ///< they always turn, and can open the lock again
    gated,      ///< as guarded, and they do not turn before the clues are seen
};

/// The dials `prefix`1 and on. The drawings get the targets as {scene.prefix}.
MechanismPtr dials(const std::string& prefix, std::vector<int> targets, DialForm form = DialForm::guarded);
/// A lock of the one dial `name`.
MechanismPtr oneDial(const std::string& name, int target);

}  // namespace mg
