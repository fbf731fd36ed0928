#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sliding_tiles.h"
#include "puzzles/tile_swap.h"

namespace mg {

void addPuzzles(Rules& level) {
    // Nine ember eyes round the disc; the fern's leaves, unrolled, darken the five that must stay cold.
    level.add(Puzzle{.scene = "img8",
                     .prop = "door1",
                     .mechanism = dials("aol", {2, 2, 2, 2, 1, 1, 1, 1, 1}),
                     .needs = fernWatered,
                     .sets = emberDiscOpen,
                     .offers = eggs[0],
                     .clues = {"img7"}});
    // The frieze counts each kind of bird in its flock.
    level.add(Puzzle{.scene = "img14",
                     .prop = "door2",
                     .mechanism = dials("col", {6, 4, 2, 3, 5}),
                     .needs = flockFriezeSeen,
                     .sets = totemCaseOpen,
                     .offers = nicheKey,
                     .clues = {"img13"}});
    // Five bronze birds on the wall, to be turned the way the mural's birds fly.
    level.add(Puzzle{.scene = "img11",
                     .mechanism = dials("bol", {2, 3, 4, 5, 6}),
                     .needs = flightMuralSeen,
                     .sets = vanesSet,
                     .opening = {reveal("itm4"), offer(figs)},
                     .clues = {"img10"}});
    // The letter writes in numerals what the egg kiln counts in pips.
    level.add(Puzzle{.scene = "img22",
                     .prop = "door5",
                     .mechanism = dials("dol", {5, 4, 6, 7}),
                     .needs = letterRead,
                     .sets = pipChestOpen,
                     .offers = stoneHammer,
                     .consumes = letter,
                     .clues = {"img21"}});
    // The altar's four fires burn to different heights.
    level.add(Puzzle{.scene = "img37",
                     .prop = "door8",
                     .mechanism = dials("gol", {2, 4, 3, 5}),
                     .needs = altarLit,
                     .sets = flameChestOpen,
                     .offers = faces[1],
                     .clues = {"img36"}});
    // Each face, once hung, shows two of the four marks.
    level.add(Puzzle{.scene = "img40",
                     .prop = "door9",
                     .mechanism = dials("pol", {5, 7, 4, 6}),
                     .needs = bothFacesHung,
                     .sets = maskChestOpen,
                     .offers = windingKey,
                     .clues = {"img38", "img39"}});

    // The phoenix mosaic, scrambled end to end; the scroll shows it whole.
    std::vector<int> reversed(25), inOrder(25);
    for (int tile = 1; tile <= 25; ++tile) {
        reversed[tile - 1] = 26 - tile;
        inOrder[tile - 1] = tile;
    }
    level.add(Puzzle{
        .scene = "img25",
        .prop = "puz",
        .mechanism = tileSwap(
            {.start = reversed, .goal = inOrder, .partners = gridLinks(5, 5), .successDelay = Millis{300}}),
        .needs = scrollRead,
        .sets = mosaicSolved,
        .offers = emberPot,
        .consumes = scroll,
        .stop = frame(40),
        .clues = {"img24"}});

    // Six birds of the day round a hub; each cell bears the mark of its bird.
    const SlidingTiles ring{
        .start = {2, 6, 5, 4, 3, 1, 7},
        .goal = {1, 2, 3, 4, 5, 6, 7},
        .empty = 7,
        .links = {{2, 6, 7}, {1, 3, 7}, {2, 7, 4}, {3, 5, 7}, {4, 6, 7}, {1, 5, 7}, {1, 2, 3, 4, 5, 6}}};
    level.add(Puzzle{.scene = "img42",
                     .prop = "door10",
                     .mechanism = sliding(ring),
                     .sets = ringSolved,
                     .offers = bronzeWing});
}

}  // namespace mg
