// Dials that step forward, one state a tap, and never wrap. The drawing decides how many states they have.
#pragma once

#include "puzzles/controls.h"
#include "runtime/rules.h"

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

/// One row of a level's table of dial locks, each in a standard prop of its own.
struct DialLockRow {
    std::string scene, prop, dials;
    std::vector<int> targets;
    Condition needs;
    std::optional<Flag> sets;  ///< none for a lock that opens each time it is set
    Items offers, consumes;
    std::vector<std::string> clues;
    Frame stop = frame(15);  ///< these three as in `Puzzle`
    Locking locking = Locking::standard;
    Effects opening;
};
void addDialLocks(Rules& level, const std::vector<DialLockRow>& locks, DialForm form = DialForm::guarded);

}  // namespace mg
