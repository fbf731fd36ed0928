/*
 * Sets what the level's carried items do: which can be looked at, where each is used and when it
 * is used up. Using one sets a flag, and the prop of the same scene and name in props.cpp opens on
 * that flag, often offering the next item. Scene, target and flag must therefore agree in both
 * places.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{recipe, "img12"});
    level.add(Readable{tin1, "img20"});
    level.add(Readable{tin2, "img21"});
    level.add(Readable{tin3, "img22"});
    level.add(Readable{gardenMap, "img37"});

    // A tin is given up for the bee inside it.
    for (int tin = 1; tin <= 3; ++tin) {
        // The tins are items 8 to 10, so tin 2 is side(9), spent when bees[1] is taken. Opening a
        // tin sets only its flag, so the tin stays while its bee waits in the close-up.
        level.add(WorldItem{.item = bees[tin - 1], .onTaken = {spend(side(7 + tin))}});
    }

    level.add(Opening{.item = gateKey, .scene = "img27", .target = "gate1", .sets = gateOpen});
    level.add(Opening{.item = doorKey, .scene = "img45", .target = "edoor", .sets = doorUnlocked});
    level.add(Opening{.item = hiveTool, .scene = "img42", .target = "showba", .sets = hiveOpen});
    level.add(Opening{.item = smoker, .scene = "img43", .target = "pap", .sets = skepSmoked});

    // The toy cupboard's four niches, the rabbit's three missing parts, the hive box's three combs, the castle's
    // five blocks.
    level.add(SocketTarget{.scene = "img41",
                           .target = "door11",
                           .sockets = sockets({woodenDuck, tinDrum, spinningTop, ball}, hit(51), "toy"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door11")}});
    // The three parts take hit(41) to hit(43), the range the rabbit prop waits for. A fourth would
    // run into quiltSeen at hit(44).
    level.add(SocketTarget{.scene = "img33",
                           .target = "rabbit",
                           .sockets = sockets(rabbitParts, hit(41), "rab"),
                           .completed = {play("rabbit")}});
    level.add(SocketTarget{.scene = "img26",
                           .target = "door6",
                           .sockets = sockets(combTiles, hit(32), "puchi"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door6")}});
    level.add(SocketTarget{.scene = "img11",
                           .target = "door1",
                           .sockets = sockets(blocks, hit(11), "f"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door1")}});

    // The wind-up key winds each dragon once; the brass key opens each tin once.
    for (int i = 1; i <= 3; ++i) {
        // The key must outlast the first two dragons, so it is spent only once hit(38) to hit(40)
        // are all set.
        level.add(Opening{.item = windKey,
                          .scene = numbered("img", 29 + i),
                          .target = numbered("dragon", i),
                          .sets = dragonWound(i),
                          .spentWhen = allDragonsWound});
        level.add(Opening{.item = tinKey,
                          .scene = numbered("img", 19 + i),
                          .target = numbered("fr", i),
                          .sets = tinOpen(i),
                          .spentWhen = allTinsOpen});
    }
}

}  // namespace mg
