#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace mg {

void addPuzzles(Rules& level) {
    std::vector<int> pattern(20, 1);
    std::fill(pattern.begin() + 10, pattern.end(), 2);
    const std::vector<DialLockRow> locks{
        // The vat lock, its nine wheels counted on the dyer's tally.
        {"img10", "door6", "aol", {6, 8, 7, 4, 9, 10, 5, 3, 8}, tallyRead, vatLockOpen, chestKey, tally, {"img9"}},
        // Six shutters of the window grille, as the tiled wall shows them.
        {"img13", "door8", "bol", {2, 2, 2, 1, 2, 2}, tilesSeen, switchesSet, clothBundle, {}, {"img12"}},
        // The wiped slate board shows the hours of the four tides.
        {"img43", "door9", "col", {6, 2, 3, 5}, boardWiped, boardLockOpen, mallet, {}, {"img14"}},
        // The bollard's four rings, read off the four mooring posts once they ring.
        {"img19", "door10", "dol", {4, 5, 3, 2}, postsStruck, bollardOpen, gateKey, {},
         {"img15", "img16", "img17", "img18"}},
        {"img21", "door11", "eol", {10, 9, 7, 8}, skeinsSeen, jarOpen, hatchKey, {}, {"img20"}},
        {"img24", "door13", "fol", {4, 3, 3, 4, 4}, kilnsSeen, ovenOpen, items(14, 16), {}, {"img23"}},
        {"img28", "door14", "gol", {9, 10, 8}, cansDyed, mangleOpen, tinBox, {}, {"img25", "img26", "img27"}},
        {"img36", "door17", "hol", {2, 3, 5, 6}, sailsSeen, loomOpen, beads[1], {}, {"img35"}},
        {"img38", "door18", "jol", {4, 7, 2, 3, 6, 5}, flagsSeen, compassOpen, beads[2], {}, {"img37"}},
        // Twenty stars of the night grille, as the chart pricks them.
        {"img41", "door20", "kol", pattern, chartRead, gridOpen, seaKey, chart, {"img40"}}};
    addDialLocks(level, locks);

    // The compass rose on the quay: four rings of eight tiles round a hub, which alone passes tiles between
    // them. Each ring wants the colour that now lies in another.
    std::vector<int> start, goal;
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{4, 2}, {5, 3}, {3, 4}, {2, 5}}) {
        start.insert(start.end(), 8, from);
        goal.insert(goal.end(), 8, to);
    }
    start.push_back(1);
    goal.push_back(1);
    Links rings(33);
    for (int ring = 0; ring < 4; ++ring) {
        for (int place = 0; place < 8; ++place) {
            const int tile = ring * 8 + place + 1;
            rings[tile - 1] = {ring * 8 + (place + 7) % 8 + 1, ring * 8 + (place + 1) % 8 + 1};
        }
    }
    for (int tile : {4, 10, 22, 32}) {
        rings[tile - 1].push_back(33);
        rings[32].push_back(tile);
    }
    level.add(Puzzle{.scene = "img4",
                     .prop = "door1",
                     .mechanism = tileSwap({.start = start, .goal = goal, .partners = rings}),
                     .sets = ringsTurned,
                     .offers = crank});

    // The window of eight panes round a middle pane, to be set in order.
    level.add(Puzzle{.scene = "img29",
                     .prop = "door15",
                     .mechanism = tileSwap({.start = {8, 7, 6, 5, 4, 3, 2, 1},
                                            .goal = {1, 2, 3, 4, 5, 6, 7, 8},
                                            .partners = {{2, 5, 6, 7},
                                                         {1, 5, 6},
                                                         {4, 5, 6, 8, 7},
                                                         {5, 6, 3},
                                                         {2, 1, 6, 3, 4},
                                                         {1, 2, 3, 4, 5, 7, 8},
                                                         {6, 8, 3, 1},
                                                         {7, 3, 6}}}),
                     .sets = mosaicDone,
                     .offers = keyTool});
}

}  // namespace mg
