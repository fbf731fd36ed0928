#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/sequence_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    // Count what stands on the tea shelf: glasses, pots, jars and cups.
    level.add(Puzzle{.scene = "img21",
                     .prop = "door6",
                     .mechanism = dials("dol", {7, 4, 6, 5}),
                     .needs = teaShelfSeen,
                     .sets = teaChestOpen,
                     .offers = foldedNote,
                     .clues = {"img20"}});
    // Six cobras rise from their baskets, each as high as the charmer's pole is notched.
    level.add(Puzzle{.scene = "img25",
                     .prop = "door8",
                     .mechanism = dials("mol", {9, 10, 7, 8, 6, 4}),
                     .needs = basketsSeen,
                     .sets = cedarCabinetOpen,
                     .offers = charmersBox,
                     .clues = {"img24"}});
    // The tiles spell ten signs; the chest's own lid says what each is worth.
    level.add(Puzzle{.scene = "img26",
                     .prop = "door9",
                     .mechanism = dials("nol", {8, 3, 5, 9, 7, 6, 2, 4, 7, 3}),
                     .needs = tileStripSeen,
                     .sets = cipherChestOpen,
                     .offers = boxKey,
                     .clues = {"img41"}});
    // Four clocks in the tent, each under the sign of one dial.
    level.add(Puzzle{.scene = "img30",
                     .prop = "door11",
                     .mechanism = dials("vol", {6, 8, 9, 7}),
                     .needs = clocksSeen,
                     .sets = clockCofferOpen,
                     .offers = secondCatsEye,
                     .clues = {"img29"}});
    // The snake's trail in the sand tray runs five ways, one after another.
    level.add(Puzzle{.scene = "img33",
                     .prop = "door12",
                     .mechanism = dials("tol", {6, 7, 3, 5, 4}),
                     .needs = trailSeen,
                     .sets = compassChestOpen,
                     .offers = taper,
                     .clues = {"img32"}});
    // Each lamp of the lit basin burns with as many flames as its dial wants.
    level.add(Puzzle{.scene = "img35",
                     .prop = "door13",
                     .mechanism = dials("rol", {6, 7, 9, 10}),
                     .needs = lampsLit,
                     .sets = lotusShrineOpen,
                     .offers = cobraKey,
                     .clues = {"img34"}});
    // The dials stand in the courtyard itself; the whole ring of scarabs shows where each must point.
    level.add(Puzzle{.scene = "img19",
                     .prop = "door5",
                     .mechanism = dials("aol", {5, 2, 4, 5, 3, 4, 3, 4, 3, 4}),
                     .needs = allScarabsIn,
                     .sets = scarabStoneOpen,
                     .offers = sunDisc,
                     .clues = {"img18"}});
    // The note draws a snake over the twenty-five tiles, from its tail to its head.
    level.add(Puzzle{.scene = "img23",
                     .prop = "door7",
                     .mechanism = sequence(25),
                     .needs = noteUnfolded,
                     .sets = tileDoorOpen,
                     .offers = moonAmulet,
                     .consumes = foldedNote,
                     .clues = {"img22"}});
    level.add(Puzzle{.scene = "img28",
                     .prop = "door10",
                     .mechanism = memoryPairs(8),
                     .sets = cardChestOpen,
                     .offers = firstCatsEye});
}

}  // namespace mg
