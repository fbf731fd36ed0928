#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/tile_swap.h"

namespace mg {

void addPuzzles(Rules& level) {
    // Four drowned men, each stone with the hour at which its clock stopped.
    level.add(Puzzle{.scene = "img9",
                     .prop = "door1",
                     .mechanism = dials("bol", {9, 10, 8, 7}),
                     .needs = clockGravesSeen,
                     .sets = clockVaultOpen,
                     .offers = trowel,
                     .clues = {"img8"}});
    // Five strings of the bone chime, each with its own count of knuckles.
    level.add(Puzzle{.scene = "img12",
                     .prop = "door2",
                     .mechanism = dials("aol", {9, 8, 7, 6, 5}),
                     .needs = boneChimeSeen,
                     .sets = boneVaultOpen,
                     .offers = hammer,
                     .clues = {"img11"}});
    // Behind the shutter a map of the swamp: five trails, each pointing its own way.
    level.add(Puzzle{.scene = "img14",
                     .prop = "stone2",
                     .mechanism = dials("col", {2, 3, 4, 5, 6}),
                     .needs = shutterPried,
                     .sets = arrowChestOpen,
                     .offers = candles[2],
                     .clues = {"img13"}});
    // The turned sign shows three moons.
    level.add(Puzzle{.scene = "img17",
                     .prop = "door3",
                     .mechanism = dials("gol", {6, 5, 3}),
                     .needs = signTurned,
                     .sets = moonBoxOpen,
                     .offers = hatchet,
                     .clues = {"img16"}});
    // Each lantern, once lit, shows as many panes as its dial wants.
    level.add(Puzzle{.scene = "img28",
                     .prop = "door5",
                     .mechanism = dials("vol", {3, 6, 7, 5, 2, 4}),
                     .needs = allLanternsLit,
                     .sets = lanternChestOpen,
                     .offers = gear,
                     .clues = {"img22", "img23", "img24", "img25", "img26", "img27"}});
    // The brew sends up three signs in its steam.
    level.add(Puzzle{.scene = "img31",
                     .prop = "door8",
                     .mechanism = dials("hol", {2, 3, 4}),
                     .needs = potBrewed,
                     .sets = signBoxOpen,
                     .offers = reliquary,
                     .clues = {"img30"}});
    // Four grave candles burnt down to different marks.
    level.add(Puzzle{.scene = "img37",
                     .prop = "door9",
                     .mechanism = dials("jol", {5, 2, 3, 4}),
                     .needs = candleGravesSeen,
                     .sets = candleBoxOpen,
                     .offers = silverStar,
                     .clues = {"img36"}});
    // The wayside cross bears the three signs of the box.
    level.add(Puzzle{.scene = "img39",
                     .prop = "door10",
                     .mechanism = dials("kol", {7, 9, 6}),
                     .needs = crossSeen,
                     .sets = crossBoxOpen,
                     .offers = goldStar,
                     .clues = {"img38"}});
    // Each pump, once fired, raises the water in its gauge to a mark.
    level.add(Puzzle{.scene = "img47",
                     .prop = "door12",
                     .mechanism = dials("fol", {4, 9, 10}),
                     .needs = allPumpsFed,
                     .sets = pumpVaultOpen,
                     .offers = fang,
                     .clues = {"img44", "img45", "img46"}});

    // Twenty-four lamp stones, to be pressed along the trail that joins them.
    level.add(Puzzle{.scene = "img15",
                     .prop = "door2",
                     .mechanism = sequence(24),
                     .sets = lampStonesDone,
                     .offers = {candles[3], snakeRoot}});

    // Fourteen moon stones on a bent line, from the new moon's end to the full moon's; each changes place
    // with a neighbour only.
    SwapTiles moons;
    for (int tile = 1; tile <= 14; ++tile) {
        moons.start.push_back(15 - tile);
        moons.goal.push_back(tile);
        std::vector<int> partners;
        if (tile > 1) partners.push_back(tile - 1);
        if (tile < 14) partners.push_back(tile + 1);
        moons.partners.push_back(partners);
    }
    level.add(Puzzle{.scene = "img29",
                     .prop = "door6",
                     .mechanism = tileSwap(moons),
                     .sets = moonsInOrder,
                     .offers = windingKey});
}

}  // namespace mg
