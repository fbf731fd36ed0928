/*
 * Declares where the level's items are used: a drop names an item, a scene and a target, and sets
 * a flag from names.h. In addProps, props open on these flags and many offer the next item, so the
 * chain of finds passes back and forth between the two functions. Some flags are also
 * preconditions, here and in addPuzzles.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // Tapping the paper in img21 or img24 sets letterRead or scrollRead, which the puzzles in
    // img22 and img25 need; those puzzles then consume the two items.
    level.add(Readable{letter, "img21"});
    level.add(Readable{scroll, "img24"});

    // The order is item, scene, target, flag. Figs dropped on bird in img12 set hit(12), on which
    // that prop opens and offers eggs[2].
    level.add(Opening{waterFlask, "img7", "anim1", fernWatered});
    level.add(Opening{figs, "img12", "bird", hoopoeFed});
    level.add(Opening{nicheKey, "img15", "door3", nicheOpen});
    level.add(Opening{boneScoop, "img17", "sand", ashDug});
    level.add(Opening{goldenFeather, "img19", "gate1", phoenixGateOpen});
    level.add(Opening{stoneHammer, "img23", "drum1", urnCracked});
    level.add(Opening{talon, "img31", "gate2", owlGateOpen});
    level.add(Opening{emberPot, "img26", "firestick", torchLit});

    // The torch lights the three cages and stays; the altar's fire takes it.
    for (int cage = 1; cage <= 3; ++cage) {
        const std::string name = numbered("ung", cage);
        // Cage 2 is ung2 in img28 and sets hit(30). As the torch is kept, the needs condition
        // stops a second drop from playing an open cage again.
        level.add(DropRule{.scene = numbered("img", 26 + cage),
                           .item = torch,
                           .target = name,
                           .needs = !cageOpen(cage),
                           .effects = {play(name)},
                           .sets = cageOpen(cage),
                           .kept = true});
    }
    level.add(Opening{torch, "img36", "fire2", altarLit});

    for (int face = 1; face <= 2; ++face) {
        const std::string name = numbered("face", face);
        level.add(DropRule{.scene = numbered("img", 37 + face),
                           .item = faces,
                           .target = name,
                           .effects = {show(name)},
                           .sets = faceHung(face)});
    }

    // The winding key serves the clockwork urn and the bronze heron, in either order.
    level.add(DropRule{.scene = "img41",
                       .item = windingKey,
                       .target = "pots",
                       .effects = {play("pots")},
                       .sets = urnWound,
                       .spentWhen = keyUsedUp});
    level.add(DropRule{.scene = "img43",
                       .item = bronzeWing,
                       .target = "ungs",
                       .effects = {show("ungs")},
                       .sets = wingFitted});
    // Both rules share a target, so wingFitted makes the key wait for the wing. Frame 3 follows
    // the prop's rest at frame 2; its cue at frame 12 plays door11.
    level.add(DropRule{.scene = "img43",
                       .item = windingKey,
                       .target = "ungs",
                       .needs = wingFitted,
                       .effects = {play("ungs", frame(3))},
                       .sets = heronWound,
                       .spentWhen = keyUsedUp});

    // The eggs take consecutive flags from firstEggIn, hit(17) to hit(21), the range that opens
    // door4. That prop stops at frame 2, so it is shown, not played.
    level.add(SocketTarget{.scene = "img18",
                           .target = "door4",
                           .sockets = sockets(eggs, firstEggIn, "egg"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {show("door4")}});
    level.add(SocketTarget{.scene = "img30",
                           .target = "door6",
                           .sockets = sockets(skulls, firstSkullIn, "skull"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door6")}});
    level.add(SocketTarget{.scene = "img35",
                           .target = "door7",
                           .sockets = sockets(coins, firstCoinIn, "coin"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door7")}});
    // Both eyes in, the god's face wakes and the level ends.
    level.add(SocketTarget{.scene = "img4",
                           .target = "faces",
                           .sockets = sockets({firstEye, secondEye}, firstEyeIn, "eye"),
                           .completed = {show("faces")}});
}

}  // namespace mg
