#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/tile_swap.h"

namespace mg {

void addPuzzles(Rules& level) {
    // The rain tank's switchboard: fourteen of its twenty-four bamboo stops are opened, as the map shows.
    std::vector<int> stops(24, 1);
    std::fill_n(stops.begin(), 14, 2);
    const std::vector<DialLockRow> locks{
        // The fed rat leaves the seed box, whose five troughs hold their counts of seeds.
        {"img8", "door1", "aol", {3, 4, 5, 7, 6}, ratFed, seedBoxOpen, waterGourd, {}, {"img7"}},
        // Each orchid in flower gives the code of the panel that bears its beast.
        {"img14",
         "door2",
         "bol",
         {6, 3, 4, 5, 2},
         {orchidWatered(1), orchidPegged(1)},
         panelOpen(1),
         gateDiscs[0],
         {},
         {"img13"}},
        {"img16",
         "door3",
         "col",
         {4, 2, 3, 5, 6},
         {orchidWatered(3), orchidPegged(3)},
         panelOpen(2),
         gateDiscs[1],
         {},
         {"img17"}},
        {"img18",
         "door4",
         "dol",
         {5, 5, 6, 3, 4},
         {orchidWatered(2), orchidPegged(2)},
         panelOpen(3),
         gateDiscs[2],
         {},
         {"img15"}},
        {"img20",
         "door5",
         "fol",
         {4, 3, 5, 6, 2},
         {orchidWatered(4), orchidPegged(4)},
         panelOpen(4),
         gateDiscs[3],
         {},
         {"img19"}},
        {"img26", "door8", "gol", stops, switchMapSeen, switchBoardOpen, fireDrill, {}, {"img25"}},
        // The lit pyre shows the three embers' counts; the logs and the drill burn with it.
        {"img39",
         "door11",
         "pol",
         {10, 6, 10},
         pyreLit,
         emberChestOpen,
         totemEye,
         {fireDrill, pyreLogs[0], pyreLogs[1], pyreLogs[2]},
         {"img38"}},
        // The war shield carries its own code round its rim.
        {"img40", "door12", "kol", {2, 6, 4, 2}, {}, shieldOpen, ivoryTusk, {}, {}},
        {"img45", "door13", "sol", {5, 3, 6}, hearthLit, smokeChestOpen, bambooSpout(2), {}, {"img44"}},
        {"img47",
         "door14",
         "rol",
         {6, 7, 5, 8, 9, 10},
         tuskRaised,
         tuskChestOpen,
         bambooSpout(3),
         {},
         {"img46"}},
        {"img51", "door16", "eol", {3, 2, 4, 4}, allSpoutsFlowing, tankOpen, gateHorn, {}, {"img50"}}};
    addDialLocks(level, locks);

    // The stepping stones of the yard, trodden in the order of the trail painted on the shrine wall.
    level.add(Puzzle{.scene = "img49",
                     .prop = "door15",
                     .mechanism = sequence(25),
                     .needs = trailSeen,
                     .sets = pathStonesOpen,
                     .offers = bambooSpout(4),
                     .clues = {"img48"}});

    // Two woven bands, each laid reversed; a strip changes place only with its neighbour in the band.
    const Links bands{{2}, {1, 3}, {2, 4}, {3, 5}, {4}, {7}, {6, 8}, {7, 9}, {8, 10}, {9}};
    level.add(Puzzle{.scene = "img22",
                     .prop = "door6",
                     .mechanism = tileSwap({.start = {5, 4, 3, 2, 1, 10, 9, 8, 7, 6},
                                            .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                            .partners = bands,
                                            .successDelay = Millis{300}}),
                     .sets = weaveLaid,
                     .offers = bambooKey});
}

}  // namespace mg
