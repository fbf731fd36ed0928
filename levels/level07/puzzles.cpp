#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/sliding_tiles.h"

namespace mg {

void addPuzzles(Rules& level) {
    // The idol's eye throws four lamp signs on the ice, each with its count of flames.
    level.add(Puzzle{.scene = "img13",
                     .prop = "door2",
                     .mechanism = dials("aol", {9, 3, 7, 10}),
                     .needs = idolSees,
                     .sets = lanternCaseOpen,
                     .offers = rings[2],
                     .clues = {"img12"}});
    // The star, once whole, points three ways, each point notched with its number.
    level.add(Puzzle{.scene = "img35",
                     .prop = "door3",
                     .mechanism = dials("bol", {8, 6, 9}),
                     .needs = starWhole,
                     .sets = chartCaseOpen,
                     .offers = rings[3],
                     .clues = {"img34"}});
    // The core samples on the rack: how deep each of four layers lies.
    level.add(Puzzle{.scene = "img37",
                     .prop = "door4",
                     .mechanism = dials("col", {2, 6, 5, 4}),
                     .needs = strataSeen,
                     .sets = gaugeCaseOpen,
                     .offers = rings[5],
                     .clues = {"img36"}});
    // The fish frozen in the cave wall, from the smallest to the largest.
    level.add(Puzzle{.scene = "img40",
                     .prop = "door5",
                     .mechanism = sequence(16),
                     .needs = fishSeen,
                     .sets = sequenceCaseOpen,
                     .offers = rings[6],
                     .clues = {"img39"}});
    // The expedition's log gives four bearings, as clock hands.
    level.add(Puzzle{.scene = "img42",
                     .prop = "door6",
                     .mechanism = dials("dol", {3, 2, 5, 6}),
                     .needs = logSeen,
                     .sets = compassCaseOpen,
                     .offers = rings[7],
                     .clues = {"img41"}});

    // Ten tiles of a frozen map: a ladder of three rows and a tenth cell beside the first two rungs.
    const SlidingTiles map{.start = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                           .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                           .empty = 10,
                           .links = {{2, 4, 10},
                                     {1, 3, 5},
                                     {2, 6},
                                     {1, 10, 7, 5},
                                     {4, 2, 8},
                                     {3, 9},
                                     {4, 8, 10},
                                     {5, 7, 9},
                                     {8, 6},
                                     {1, 4, 7}}};
    level.add(Puzzle{
        .scene = "img6", .prop = "door1", .mechanism = sliding(map), .sets = tilesSlid, .offers = rings[0]});

    level.add(Puzzle{.scene = "img21",
                     .prop = "puz",
                     .mechanism = memoryPairs(8),
                     .sets = pairsMatched,
                     .offers = blueprint,
                     .stop = frame(30)});
}

}  // namespace mg
