#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/tile_swap.h"

namespace mg {
namespace {

/// Five stars of five tiles, each a centre and four arms, joined by bridges between arms.
SwapTiles fiveStars() {
    SwapTiles stars;
    for (int star = 1; star <= 5; ++star) {
        for (int arm = 1; arm <= 5; ++arm) {
            stars.start.push_back(6 - arm);
            stars.goal.push_back(star);
        }
    }
    stars.partners = {{3},     {3},        {1, 2, 4, 5},     {3},     {3, 11},
                      {8},     {8},        {6, 7, 9, 10},    {8, 12}, {8},
                      {5, 13}, {9, 13},    {11, 12, 14, 15}, {13, 17}, {13, 21},
                      {18},    {18, 14},   {17, 16, 19, 20}, {18},    {18},
                      {15, 23}, {23},      {21, 22, 24, 25}, {23},    {23}};
    return stars;
}

}  // namespace

void addPuzzles(Rules& level) {
    // Each scarab, opened, shows under its wings the pips of its dial.
    level.add(Puzzle{.scene = "img11",
                     .prop = "door1",
                     .mechanism = dials("aol", {3, 2, 4, 6}),
                     .needs = allScarabsOpened,
                     .sets = scarabChestOpen,
                     .offers = firstEye,
                     .consumes = scarabs,
                     .clues = {"img10"}});
    // Four hooded falcons sit on the perches, each at its own height.
    level.add(Puzzle{.scene = "img13",
                     .prop = "door2",
                     .mechanism = dials("bol", {3, 4, 5, 6}),
                     .needs = perchesSeen,
                     .sets = mewsCupboardOpen,
                     .offers = secondEye,
                     .locking = Locking::none,
                     .clues = {"img12"}});

    // Each ball turns until it comes to rest, and then shows the sign of its dial on the orrery.
    const std::vector<int> ballRests{9, 8, 10, 10, 8};
    for (int ball = 1; ball <= 5; ++ball) {
        level.add(Puzzle{.scene = "img21",
                         .mechanism = oneDial(numbered("ball", ball), ballRests[ball - 1]),
                         .sets = ballTurned(ball)});
    }
    level.add(Puzzle{.scene = "img22",
                     .prop = "door4",
                     .mechanism = dials("col", {4, 2, 3, 6, 5}),
                     .needs = hits(25, 29),
                     .sets = orreryOpen,
                     .offers = hookKnife,
                     .locking = Locking::none,
                     .clues = {"img21"}});

    level.add(Puzzle{.scene = "img25",
                     .prop = "door5",
                     .mechanism = tileSwap(fiveStars()),
                     .sets = starsSolved,
                     .offers = hatchet});
    // Behind the split planks three arrows are cut, each pointing its own way.
    level.add(Puzzle{.scene = "img27",
                     .prop = "door6",
                     .mechanism = dials("pol", {3, 2, 4}),
                     .needs = planksSplit,
                     .sets = windBoxOpen,
                     .offers = secondBlade,
                     .clues = {"img26"}});
    // The two chests share their numbers. Each arrow rest, once filled, shows them in the signs of its own chest.
    level.add(Puzzle{.scene = "img34",
                     .prop = "door10",
                     .mechanism = dials("kol", {2, 4, 6, 8}),
                     .needs = firstArrowSet,
                     .sets = sunChestOpen,
                     .offers = leftWing,
                     .clues = {"img32"}});
    level.add(Puzzle{.scene = "img35",
                     .prop = "door11",
                     .mechanism = dials("jol", {2, 4, 6, 8}),
                     .needs = secondArrowSet,
                     .sets = moonChestOpen,
                     .offers = rightWing,
                     .clues = {"img33"}});
    // The letter is written in the falconers' marks; its margin gives the key.
    level.add(Puzzle{.scene = "img39",
                     .prop = "door13",
                     .mechanism = dials("yol", {3, 6, 7, 5}),
                     .needs = letterUnfolded,
                     .sets = nicheOpen,
                     .offers = tailFeather,
                     .consumes = letter,
                     .clues = {"img38"}});
    // Under the sand, three tracks of birds, each of so many prints.
    level.add(Puzzle{.scene = "img44",
                     .prop = "door14",
                     .mechanism = dials("rol", {4, 3, 5}),
                     .needs = sandSwept,
                     .sets = tracksChestOpen,
                     .offers = crestFeather,
                     .consumes = sandTablet,
                     .clues = {"img43"}});
    level.add(Puzzle{.scene = "img45",
                     .prop = "door15",
                     .mechanism = memoryPairs(8),
                     .sets = cardsSolved,
                     .offers = breastFeather});
}

}  // namespace mg
