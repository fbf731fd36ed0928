// Built into every level's library: the one symbol that the loader looks for.
#include "runtime/level_root.h"
#include "tables.h"

namespace mg {
namespace {

Rules allRules() {
    Rules level;
    addScenes(level);
    addItems(level);
    addProps(level);
    addPuzzles(level);
    return level;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const LevelEntry morrowgateLevel{
    .number = LEVEL_NUMBER,
    .create = [](Node& root, const Pack& pack, Device& device) -> Level& {
        return root.attach<LevelRoot>(root, allRules(), pack, device);
    },
    .codes = [] { return allRules().codes(); }};

}  // namespace mg
