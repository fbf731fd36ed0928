#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sequence_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The jaguar frieze by the gate: three jaguars, each with its count of spots.
        {"img16", "door1", "aol", {10, 3, 6}, jaguarFriezeSeen, jadeBoxOpen, offerings[3], {}, {"img15"}},
        // The filled basin shows its turtles, each lifting as many lilies as its dial wants.
        {"img19", "door2", "bol", {5, 3, 4, 2}, basinFilled, turtleShrineOpen, offerings[4], {}, {"img18"}},
        // The sanctum's four doors, each under an emblem whose clue is carved in another room.
        {"img24", "door4", "col", {4, 6, 5, 7, 3}, sanctumClueSeen(1), sanctumLockOpen(1), jadeEyes[0], {}, {"img23"}},
        {"img26", "door5", "dol", {7, 8, 6, 4, 5}, sanctumClueSeen(2), sanctumLockOpen(2), jadeEyes[1], {}, {"img25"}},
        {"img28", "door6", "fol", {2, 6, 5, 3}, sanctumClueSeen(3), sanctumLockOpen(3), jadeEyes[2], {}, {"img27"}},
        {"img30", "door7", "gol", {6, 7, 9, 3}, sanctumClueSeen(4), sanctumLockOpen(4), jadeEyes[3], {}, {"img29"}},
        // The bone shrine: each fed skull shows the counts of two of its eight dials.
        {"img35", "door8", "hol", {5, 4, 7, 6, 2, 3, 8, 9}, allSkullsFed, boneShrineOpen, boneKey, {},
         {"img31", "img32", "img33", "img34"}}};
    addDialLocks(level, locks);

    // Twenty stepping stones, to be trodden along the path that the scroll draws.
    level.add(Puzzle{.scene = "img38",
                     .prop = "door9",
                     .mechanism = sequence(20),
                     .needs = scrollUnrolled,
                     .sets = stepDoorOpen,
                     .offers = jadeMask,
                     .consumes = scroll,
                     .clues = {"img37"}});
}

}  // namespace mg
