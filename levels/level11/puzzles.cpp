#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/line_rotation.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/tile_swap.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

void addLocks(Rules& level) {
    // Every lock of the palace turns on after it has opened, and opens again; none holds the input lock.
    std::vector<DialLockRow> locks{
        // The pearl door: its two eight-part dials read off the four sockets, two to a socket.
        {"img1", "door", "col", {4, 6, 3, 2, 5, 9, 7, 8}, allSocketsFilled, {}, {}, {}, {"img16", "img17", "img18", "img19"}},
        // The scales, weighted, tip to show five counts of stars.
        {"img8", "side3", "sym", {6, 9, 4, 3, 7}, scalesWeighted, starChestOpen, balls[1], {}, {"img7"}},
        {"img10", "side4", "color", {2, 4, 6, 3, 5, 7}, mosaicSeen, fanChestOpen, balls[0], {}, {"img9"}},
        {"img15", "side8", "mes", {1, 4, 2, 3, 3}, chartRead, astrolabeOpen, balls[3], starChart, {"img14"}},
        {"img22", "side14", "colsym", {2, 8, 7, 3, 5}, lampsLit, lampChestOpen, brush, {}, {"img21"}},
        {"img24", "side15", "no", {6, 9, 7, 4}, horseGroomed, hoursChestOpen, firstHalf, {}, {"img23"}},
        {"img30", "side19", "belsol", {5, 4, 3, 2}, allBellsRung, bellChestOpen, leftBox, {}, {"img29"}},
        {"img32", "side20", "nosol", {9, 10, 7, 8}, moonsSeen, moonChestOpen, rightBox, {}, {"img31"}},
        {"img37", "side25", "cli", {4, 5, 2, 3}, {leftHalfSet, rightHalfSet}, coinLockOpen, coin, {}, {"img35", "img36"}},
        {"img40", "side27", "l4sym", {2, 5, 3, 4}, vineSeen, leafChestOpen, wallPieces[1], {}, {"img39"}},
        {"img47", "side29", "numsol", {9, 8, 10, 7}, bedLaid, dreamChestOpen, shards[0], {}, {"img46"}},
        {"img49", "side30", "l5sym", {4, 2, 6, 3, 5}, candlesSeen, candleChestOpen, shards[1], {}, {"img48"}},
        {"img51", "side31", "triger", {2, 2, 2, 2, 2}, leversSeen, leverChestOpen, shards[2], {}, {"img50"}},
        {"img56", "side35", "cric", {5, 2, 6, 4}, crownSet, goldChestOpen, gold, {}, {"img55"}}};
    for (DialLockRow& lock : locks) lock.locking = Locking::none;
    addDialLocks(level, locks, DialForm::unguarded);
}

/// Every tile takes every tile but `left`, itself included; `left` takes all the others.
Links everyTileBut(int tiles, int left) {
    std::vector<int> others;
    for (int tile = 1; tile <= tiles; ++tile) {
        if (tile != left) others.push_back(tile);
    }
    return Links(tiles, others);
}

std::vector<int> runs(const std::vector<std::pair<int, int>>& pictures) {
    std::vector<int> all;
    for (const auto& [picture, count] : pictures) all.insert(all.end(), count, picture);
    return all;
}

void addTilePuzzles(Rules& level) {
    // The ruby tray of gems, sorted by colour. Any gem may be lifted and set down on any other, but the sixth
    // is wedged: it moves only when it is lifted first.
    level.add(Puzzle{.scene = "img20",
                     .prop = "side13",
                     .mechanism = tileSwap({.start = runs({{4, 5}, {3, 7}, {2, 9}, {1, 6}}),
                                            .goal = runs({{1, 6}, {2, 9}, {3, 7}, {4, 5}}),
                                            .partners = everyTileBut(27, 6),
                                            .successDelay = 300ms}),
                     .sets = gemsSorted,
                     .offers = lampKey});
    // The amethyst string of beads, each changing places only with its neighbours.
    level.add(Puzzle{.scene = "img53",
                     .prop = "side33",
                     .mechanism = tileSwap({.start = {7, 8, 6, 8, 6, 8, 5, 5, 4, 4, 2, 4, 2},
                                            .goal = {4, 2, 4, 2, 4, 5, 5, 8, 6, 8, 6, 8, 7},
                                            .partners = gridLinks(13, 1),
                                            .successDelay = 300ms}),
                     .sets = beadsLined,
                     .offers = tabletFrame});
    // The sapphire board of runes, each row and column turned by the buttons at its ends.
    level.add(Puzzle{.scene = "img28",
                     .prop = "side18",
                     .mechanism = lineRotation({.start = {2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3, 1, 2, 3, 4},
                                                .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
                                                .lines = gridLines(4),
                                                .successDelay = 200ms}),
                     .sets = runesTurned,
                     .offers = silverKey});
}

}  // namespace

void addPuzzles(Rules& level) {
    addLocks(level);
    addTilePuzzles(level);
    // The star organ of twenty keys, played in the order that the painted sky gives.
    level.add(Puzzle{.scene = "img26",
                     .prop = "side16",
                     .mechanism = sequence(20),
                     .needs = starsSeen,
                     .sets = starsPlayed,
                     .offers = secondHalf,
                     .clues = {"img25"}});
}

}  // namespace mg
