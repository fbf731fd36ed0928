#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace mg {

void addPuzzles(Rules& level) {
    // The sun note marks which of the twenty-five sun stones must face up.
    std::vector<int> sunStones(25, 1);
    std::fill_n(sunStones.begin(), 15, 2);
    level.add(Puzzle{.scene = "img11",
                     .prop = "door1",
                     .mechanism = dials("aol", sunStones),
                     .needs = sunNoteRead,
                     .sets = switchBoardOpen,
                     .offers = switchGem,
                     .consumes = sunNote,
                     .clues = {"img10"}});
    // Behind the shutter, six perches with their birds to count.
    level.add(Puzzle{.scene = "img13",
                     .prop = "door3",
                     .mechanism = dials("bol", {9, 7, 10, 4, 7, 8}),
                     .needs = shutterOpen,
                     .sets = birdDialsOpen,
                     .offers = mossHeart,
                     .clues = {"img12"}});
    // The weather chart gives four winds as clock hands.
    level.add(Puzzle{.scene = "img33",
                     .prop = "door9",
                     .mechanism = dials("col", {5, 6, 9, 7}),
                     .needs = chartUnfolded,
                     .sets = windDialsOpen,
                     .offers = terraceKey,
                     .consumes = windChart,
                     .clues = {"img32"}});
    // The sundial's five pillars, by their height.
    level.add(Puzzle{.scene = "img39",
                     .prop = "door11",
                     .mechanism = dials("dol", {7, 6, 3, 4, 5}),
                     .needs = sundialSeen,
                     .sets = heightDialsOpen,
                     .offers = offerings[4],
                     .clues = {"img38"}});

    // The mosaic of the garden, sixteen tiles in a square, each swapped with a neighbour.
    const SwapTiles mosaic{.start = {14, 13, 12, 11, 16, 15, 8, 7, 6, 5, 4, 3, 2, 1, 10, 9},
                           .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                           .partners = gridLinks(4, 4)};
    level.add(Puzzle{.scene = "img30",
                     .prop = "door8",
                     .mechanism = tileSwap(mosaic),
                     .needs = wreathDoorOpen,
                     .sets = mosaicLaid,
                     .offers = stoneMask,
                     .clues = {"img29"}});
}

}  // namespace mg
