#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/sliding_tiles.h"

namespace mg {

void addPuzzles(Rules& level) {
    // Behind the planks a prisoner counted ships, gulls, fish and moons.
    level.add(Puzzle{.scene = "img8",
                     .prop = "door1",
                     .mechanism = dials("dol", {5, 8, 9, 2}),
                     .needs = planksSplit,
                     .sets = cabinetOpen,
                     .offers = crank,
                     .clues = {"img7"}});
    // The log's voyage has four legs, each to a point of the compass.
    level.add(Puzzle{.scene = "img11",
                     .prop = "door3",
                     .mechanism = dials("col", {6, 4, 5, 3}),
                     .needs = logRead,
                     .sets = seaChestOpen,
                     .offers = scallop,
                     .consumes = keepersLog,
                     .clues = {"img10"}});
    // Ten pennants, to be hoisted as high as those on the sea wall.
    level.add(Puzzle{.scene = "img13",
                     .prop = "door4",
                     .mechanism = dials("part", {3, 3, 2, 3, 1, 3, 2, 2, 3, 2}),
                     .needs = bannerSeen,
                     .sets = pennantCaseOpen,
                     .offers = conch,
                     .clues = {"img12"}});
    // In the mural a serpent winds past six creatures, from its tail to its head.
    level.add(Puzzle{.scene = "img15",
                     .prop = "door5",
                     .mechanism = sequence(6),
                     .needs = muralSeen,
                     .sets = sunDoorOpen,
                     .offers = cog,
                     .opening = {payCoins()},
                     .clues = {"img14"}});
    // Each iron comes to rest pointing at a sign.
    level.add(Puzzle{.scene = "img18",
                     .prop = "door6",
                     .mechanism = dials("col", {1, 2, 3, 4}),
                     .needs = ironsTurned,
                     .sets = vaneBoxOpen,
                     .offers = nautilus,
                     .clues = {"img17"}});
    // Each mask, once lit, wears a crown of flames to count.
    level.add(Puzzle{.scene = "img26",
                     .prop = "door8",
                     .mechanism = dials("jol", {3, 4, 5}),
                     .needs = allMasksLit,
                     .sets = fireShrineOpen,
                     .offers = auger,
                     .clues = {"img23", "img24", "img25"}});
    // The song has the first word and the drums beat out the second.
    level.add(Puzzle{.scene = "img34",
                     .prop = "door10",
                     .mechanism = dials("yol", {7, 10, 3, 4, 5, 2, 6, 11, 9, 8}),
                     .needs = {songRead, drumsHeard},
                     .sets = songChestOpen,
                     .offers = sandDollar,
                     .consumes = {song, mallet},
                     .clues = {"img31", "img33"}});
    // Each shell on the altar lights its column of water to a mark.
    level.add(Puzzle{.scene = "img36",
                     .prop = "door11",
                     .mechanism = dials("hol", {8, 2, 3, 4, 6, 7}),
                     .needs = allShellsIn,
                     .sets = shellCofferOpen,
                     .offers = tideChart,
                     .clues = {"img35"}});

    // A ring of ten about a hub; the chart shows where each creature belongs.
    const SlidingTiles mosaic{.start = {4, 8, 2, 7, 6, 5, 1, 3, 2, 4, 9},
                              .goal = {1, 2, 3, 4, 5, 6, 7, 2, 8, 4, 9},
                              .empty = 9,
                              .links = {{6, 2, 11},
                                        {1, 3},
                                        {2, 4, 11},
                                        {3, 5},
                                        {4, 10, 11},
                                        {1, 7, 11},
                                        {6, 8},
                                        {7, 9, 11},
                                        {8, 10},
                                        {9, 5, 11},
                                        {1, 5, 6, 10, 3, 8}}};
    level.add(Puzzle{.scene = "img46",
                     .prop = "door12",
                     .mechanism = sliding(mosaic),
                     .needs = chartRead,
                     .sets = mosaicSolved,
                     .offers = tideWheel,
                     .consumes = tideChart,
                     .clues = {"img37"}});
}

}  // namespace mg
