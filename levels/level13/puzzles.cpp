#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/sequence_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The four workshop lanterns, each painted with the count of one face of the chest.
        {"img11", "side2", "col", {6, 2, 5, 4}, allLanternsSeen, maskChestOpen, secondMask, {},
         {"img7", "img8", "img9", "img10"}},
        // The festival drum's four rings of studs.
        {"img13", "side3", "nosol", {6, 9, 10, 7}, drumSeen, drumLockOpen, thirdMask, {}, {"img12"}},
        // The paper, opened out, shows how many petals each flower of the shrine has.
        {"img19", "side7", "litsol", {3, 4, 2}, paperRead, shrineOpen, fifthMask, paper, {"img18"}},
        // The lit altar writes its four counts in the smoke.
        {"img37", "side20", "nesol", {2, 5, 6, 4}, altarLit, fireLockOpen, firstBall, {}, {"img36"}, frame(10)}};
    addDialLocks(level, locks, DialForm::unguarded);

    level.add(Puzzle{.scene = "img20", .prop = "side8", .mechanism = memoryPairs(9), .sets = pairsMatched, .offers = prybar});
    level.add(Puzzle{.scene = "img26",
                     .prop = "side14",
                     .mechanism = sequence(25),
                     .needs = orderScrollOpen,
                     .sets = seqLockOpen,
                     .offers = stairKey,
                     .clues = {"img25"}});
}

}  // namespace mg
