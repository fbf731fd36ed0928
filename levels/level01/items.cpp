/*
 * Registers what the player can do with carried items in the first level: read them, count them,
 * drop them on a target or fit them into sockets. The drop and socket rules set flags from
 * names.h, and the props and puzzles of the level wait for those flags. An item that serves more
 * than one target is tied to a condition that covers all its uses, so it is not spent too early.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{keepersLog, "img10"});
    level.add(Readable{song, "img31"});
    level.add(Readable{tideChart, "img37"});
    level.add(Counter{"countNum", "txt", irons});
    level.add(Counter{"countNum1", "txt1", pearls});
    level.add(Counter{"countNum2", "txt2", tiles});

    // The crank opens the hatch and also turns the irons; tying it to just one of these flags
    // could take it away before its other use.
    const Condition crankDone{hatchOpen, ironsTurned};
    for (const Opening& opening : std::vector<Opening>{{axe, "img7", "wood", planksSplit},
                                                       {crank, "img9", "door2", hatchOpen, crankDone},
                                                       {cog, "img16", "anim1", netsHauled},
                                                       {ruby, "img20", "skull", skullOpen},
                                                       {boneKey, "img21", "door7", lockerOpen},
                                                       {knife, "img28", "sem1", clamOpen(1), bothClamsOpen},
                                                       {knife, "img29", "sem2", clamOpen(2), bothClamsOpen},
                                                       {tideWheel, "img48", "edoor", gateOpen}}) {
        level.add(opening);
    }

    // The vanes turn only when all four irons are in.
    level.add(
        SocketTarget{.scene = "img17", .target = "anim2", .sockets = sockets(irons, firstIronIn, "iron")});
    // Shares the target anim2 with the sockets above, so needs holds the crank back until hit(16)
    // to hit(19) are all set.
    level.add(DropRule{.scene = "img17",
                       .item = crank,
                       .target = "anim2",
                       .needs = allIronsIn,
                       .effects = {play("anim2")},
                       .sets = ironsTurned,
                       .spentWhen = crankDone});

    // Mask 1 is face1 and fire1 in img23 and sets hit(25); mask 3 is in img25 and sets hit(27).
    // The firebrand is spent once all three are lit.
    for (int mask = 1; mask <= 3; ++mask) {
        level.add(DropRule{.scene = numbered("img", 22 + mask),
                           .item = firebrand,
                           .target = numbered("face", mask),
                           .effects = {play(numbered("fire", mask))},
                           .sets = maskLit(mask),
                           .spentWhen = allMasksLit});
    }

    // The drums are a clue that is not restored, so the mallet stays to play them again.
    level.add(DropRule{.scene = "img33",
                       .item = mallet,
                       .target = "drums",
                       .effects = {play("drums")},
                       .sets = drumsHeard,
                       .kept = true});

    level.add(SocketTarget{.scene = "img30",
                           .target = "door9",
                           .sockets = sockets(pearls, firstPearlIn, "bal"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door9")}});
    // The order of the list fixes the flags: scallop gets hit(37) and sandDollar hit(42), the run
    // that allShellsIn tests.
    level.add(SocketTarget{
        .scene = "img35",
        .target = "sheel",
        .sockets = sockets({scallop, conch, nautilus, starfish, auger, sandDollar}, firstShellIn, "sheel")});
    // The ten tiles fill hit(46) to hit(55). The close-up in scenes.cpp hides btnhit again from
    // allTilesIn, so the two must agree.
    level.add(SocketTarget{.scene = "img46",
                           .target = "btnhit",
                           .sockets = sockets(tiles, firstTileIn, "q"),
                           .completed = {hide("btnhit")}});
}

}  // namespace mg
