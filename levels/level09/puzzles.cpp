#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // Four runes carved about the hall, each beside the number of its dial.
        {"img10", "door1", "aol", {2, 3, 4, 5}, allRunesSeen, runeStoneOpen, hornOfMead, {}, {"img6", "img7", "img8", "img9"}},
        // The mead poured out leaves marks in the cups.
        {"img12", "door2", "bol", {5, 4}, cupsPoured, hornStandOpen, emberPot, {}, {"img11"}},
        // Each candle of the tally burns beside its count.
        {"img19", "door4", "col", {9, 7, 6, 4}, candlesLit, sledChestOpen, oilFlask, tablets, {"img18"}},
        // The loom's three bands of weave.
        {"img21", "door5", "dol", {5, 6, 2}, loomSeen, woolBasketOpen, hammer, {}, {"img20"}},
        // The struck axes swing to show the notches on their hafts.
        {"img23", "door6", "gol", {8, 6, 4, 9}, axesStruck, shieldRackOpen, swordBlade, {}, {"img22"}},
        // The pot's seal cracks and the steam shows four counts.
        {"img25", "door7", "hol", {3, 6, 4, 2}, potBoiled, quernOpen, swordHilt, {}, {"img24"}},
        // The finished glass shows three rings of foam.
        {"img33", "door9", "jol", {4, 5, 3}, glassDone, boneBoxOpen, gateKey, {}, {"img32"}},
        // The raven's wings, spread, show three counts of feathers.
        {"img36", "door10", "kol", {3, 2, 5}, birdWoken, prowChestOpen, pineTorch, featherNote, {"img35"}},
        // Each lit brazier shows its own count of flames.
        {"img38", "door11", "pol", {5, 3, 4, 2}, allFiresLit, bellowsOpen, ironKey, {}, {"img37"}}};
    addDialLocks(level, locks);

    level.add(Puzzle{.scene = "img17",
                     .prop = "door3",
                     .mechanism = memoryPairs(8),
                     .sets = pairsMatched,
                     .offers = taper});
}

}  // namespace mg
