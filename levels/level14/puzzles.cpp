#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sliding_tiles.h"

namespace mg {

void addPuzzles(Rules& level) {
    // These locks turn on after they have opened.
    const std::vector<DialLockRow> turning{
        // The lit lamp throws its four panes of stars on the cabin wall.
        {"img7", "door2", "aol", {5, 4, 7, 2}, lampLit, compassChestOpen, crescentCoin, {}, {"img5"}},
        // The chart's five masts fly their pennants at different heights.
        {"img19", "door5", "bol", {9, 5, 6, 9, 7}, chartRead, astrolabeOpen, starKey, sailingChart, {"img18"}},
        // The verse names three winds, and the rose shows where each blows from.
        {"img35", "door13", "dol", {6, 5, 4}, verseRead, sextantCaseOpen, ember, verse, {"img34"}}};
    addDialLocks(level, turning, DialForm::unguarded);
    // These stand still once they have opened.
    const std::vector<DialLockRow> standing{
        // The painted sky of the cabin: a sign in each of its sixteen panes.
        {"img21", "door7", "col", {6, 4, 5, 7, 3, 2, 8, 9, 9, 7, 3, 6, 2, 4, 5, 8}, starMapSeen, constellationSet, brassKey,
         {}, {"img20"}},
        // Behind the sun's five doors stand five stacks of coins.
        {"img38", "", "fol", {2, 3, 6, 4, 5}, sunMaskLit, eyeCaseOpen, {}, {}, {"img37"}, frame(15), Locking::standard,
         {reveal("itm30"), reveal("itm31"), hide("veil")}},
        // The log's six watches, each kept by its own sign.
        {"img43", "boxx", "jol", {7, 6, 5, 4, 3, 2}, logRead, tillerBoxOpen, leatherPouch, captainsLog, {"img42"}}};
    addDialLocks(level, standing);

    // Ten tiles of the mosaic table on its thirteen brass channels; the empty one ends in the last place.
    Effects hideTiles;
    for (int tile = 1; tile <= 10; ++tile) hideTiles.push_back(hide(numbered("q", tile)));
    const SlidingTiles mosaic{.start = {9, 10, 5, 8, 2, 4, 6, 7, 1, 3},
                              .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              .empty = 10,
                              .links = {{3, 5}, {4, 3}, {1, 2, 6}, {2, 7}, {6, 1, 9}, {5, 8, 7, 3}, {4, 6, 10},
                                        {9, 6, 10}, {8, 5}, {7, 8}},
                              .locksBoard = true};
    level.add(Puzzle{.scene = "img23",
                     .prop = "m1zm75",
                     .mechanism = sliding(mosaic),
                     .sets = tilesSolved,
                     .offers = cranks[1],
                     .opening = hideTiles});
}

}  // namespace mg
