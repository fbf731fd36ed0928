#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/sequence_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The toy abacus: the unfolded recipe counts the spoonfuls of each of its six things.
        {"img13", "door2", "aol", {6, 9, 7, 3, 8, 10}, recipeUnfolded, abacusSolved, dipper, recipe, {"img12"}},
        // The cuckoo clock's four little faces, set as the clocks painted on the mantel plates show.
        {"img15", "door3", "col", {8, 6, 4, 2}, clockSeen, cuckooSolved, tin1, {}, {"img14"}},
        // The puppet theatre's five pull cords, as tall as the hollyhocks in the window.
        {"img17", "door4", "bol", {7, 6, 4, 5, 3}, windowSeen, puppetSolved, tin2, {}, {"img16"}},
        // The wishing well's four buckets, wound down as far as the sundial's shadows point.
        {"img29", "door7", "dol", {3, 4, 6, 5}, sundialSeen, wellSolved, windKey, {}, {"img28"}},
        // The birdhouse's four perches, counted in the kitchen quilt's patches.
        {"img35", "door8", "gol", {8, 10, 9, 7}, quiltSeen, birdhouseSolved, tinDrum, {}, {"img34"}},
        // The wheelbarrow's four spokes, read from the bows on the nursery kite's tail.
        {"img40", "door10", "hol", {2, 6, 3, 4}, kiteSeen, barrowSolved, ball, {}, {"img39"}},
        // The seed chest's six drawers, as the combs under the smoked skep show.
        {"img44", "door12", "pol", {6, 8, 7, 9, 3, 5}, skepSmoked, seedChestSolved, doorKey, {}, {"img43"}}};
    addDialLocks(level, locks);

    // The bee pairs on the toy chest's lid.
    level.add(Puzzle{.scene = "img19", .prop = "door5", .mechanism = memoryPairs(8), .sets = pairsMatched, .offers = tinKey});
    // The stepping stones of the garden, trodden in the order of the map's path.
    level.add(Puzzle{.scene = "img38",
                     .prop = "door9",
                     .mechanism = sequence(20),
                     .needs = mapUnfolded,
                     .sets = steppingSolved,
                     .offers = spinningTop,
                     .consumes = gardenMap,
                     .clues = {"img37"}});
}

}  // namespace mg
