#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/sliding_tiles.h"

namespace mg {

void addPuzzles(Rules& level) {
    // The fountain's twenty spouts: the ten of the first row and the seventh of the second are turned on.
    std::vector<int> spouts(20, 1);
    for (int spout = 1; spout <= 10; ++spout) spouts[spout - 1] = 2;
    spouts[16] = 2;
    const std::vector<DialLockRow> locks{
        // The presser's chest: the joined rule sheet counts the pressings of each of its six days.
        {"img13", "door1", "aol", {10, 7, 5, 9, 6, 8}, ruleSheetJoined, presserChestOpen, wedge, tornSheet, {"img12"}},
        // The fountain answers the bell: its spouts are turned as the bell tower's shadow falls.
        {"img16", "door2", "bol", spouts, bellRung, fountainOpen, bronzeSeal, {}, {"img15"}},
        // The lectern's four quill holders, told by the sundial's hours.
        {"img23", "door6", "col", {5, 9, 7, 10}, sundialSeen, lecternOpen, emptyGlass, {}, {"img22"}},
        // The ink case's three wells, shown through the full glass.
        {"img26", "door7", "dol", {4, 2, 3}, glassFull, inkCaseOpen, knife, {}, {"img25"}},
        // The press drawer's four heights, the herbal's pressed flowers.
        {"img29", "door8", "hol", {4, 5, 6, 7}, herbalRead, pressDrawerOpen, lemonCard, herbal, {"img28"}},
        // The beehive's five combs, counted on the well's lid.
        {"img32", "door10", "gol", {5, 3, 2, 4, 6}, wellLidOpen, hiveOpen, orangeCard, {}, {"img31"}},
        // The gospel box, from the six lines of the manuscript.
        {"img38", "door11", "sol", {10, 7, 9, 5, 6, 3}, allLinesShown, gospelOpen, gospelKey, {}, {"img37"}}};
    addDialLocks(level, locks);

    // The mosaic of the lemon tree: a ring of eight cells round a hub; its four corner pictures are all leaves.
    level.add(Puzzle{.scene = "img17",
                     .prop = "door3",
                     .mechanism = sliding({.start = {4, 5, 3, 5, 2, 5, 1, 5, 6},
                                           .goal = {1, 2, 3, 4, 5, 5, 5, 5, 6},
                                           .empty = 6,
                                           .links = {{5, 6, 9}, {6, 9, 8}, {7, 8, 9}, {5, 7, 9}, {4, 1}, {1, 2}, {4, 3},
                                                     {2, 3}, {1, 2, 3, 4}}}),
                     .sets = mosaicSolved,
                     .offers = claySeal});

    level.add(Puzzle{.scene = "img21", .prop = "door5", .mechanism = memoryPairs(8), .sets = pairsMatched, .offers = citronCard});
}

}  // namespace mg
