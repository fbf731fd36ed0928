#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{reliquary, "img32"});
    // The matches come out of the reliquary, which is left behind.
    level.add(WorldItem{.item = matches, .onTaken = {spend(reliquary)}});

    // Each of these is used once, and plays what it opens.
    for (const Opening& opening : std::vector<Opening>{{crowbar, "img7", "stone", slabPried},
                                                       {trowel, "img10", "sand", moundDug},
                                                       {hammer, "img13", "woodboard", shutterPried},
                                                       {hatchet, "img18", "tree", cypressCut},
                                                       {beetle, "img20", "frag", frogFed},
                                                       {cryptKey, "img21", "door4", cryptOpen},
                                                       {matches, "img33", "fire", bramblesBurnt},
                                                       {sickle, "img34", "puthu", mossCut},
                                                       {gateKey, "img35", "gate1", gateOpen},
                                                       {fang, "img48", "eface", maskOpen},
                                                       {waterJug, "img30", "pot", potFilled}}) {
        level.add(opening);
    }

    // The ring goes into the tomb's door, which opens on the way out. Nothing records it.
    level.add(DropRule{.scene = "img5",
                       .item = doorRing,
                       .target = "gate2",
                       .effects = {play("gate2"), show("gate2.ring1")}});
    // The valve wheel goes onto the crypt's door but turns the first sluice, and the sluices open the door.
    level.add(DropRule{.scene = "img49",
                       .item = valveWheel,
                       .target = "door13",
                       .effects = {play("k1"), show("door13.wheel")},
                       .sets = sluicesTurned});

    // The ghoul wants both its eyes back before it opens its mouth.
    level.add(SocketTarget{.scene = "img50",
                           .target = "zomface",
                           .sockets = sockets({greenEye, amberEye}, firstEyeIn, "eye"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {show("mouth")}});
    level.add(SocketTarget{.scene = "img40",
                           .target = "door11",
                           .sockets = sockets({silverStar, goldStar}, firstStarIn, "star"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door11")}});

    // Both take their two things in order.
    level.add(DropRule{
        .scene = "img32", .item = gear, .target = "handle", .effects = {show("handle")}, .sets = gearFitted});
    level.add(DropRule{.scene = "img32",
                       .item = windingKey,
                       .target = "handle",
                       .needs = gearFitted,
                       .effects = {play("handle", frame(3))},
                       .sets = reliquaryOpen});
    level.add(DropRule{.scene = "img30",
                       .item = snakeRoot,
                       .target = "pot",
                       .needs = potFilled,
                       .effects = {play("pot", frame(18))},
                       .sets = potBrewed});

    // Any candle lights any lantern, and any lump of coal fires any pump.
    ItemPool lanterns{.items = candles};
    for (int post = 1; post <= 6; ++post) {
        lanterns.targets.push_back({.scene = numbered("img", 21 + post),
                                    .target = numbered("beem", post),
                                    .flag = lanternLit(post)});
    }
    level.add(lanterns);
    level.add(ItemPool{.items = coal,
                       .targets = {{.scene = "img44", .target = "mach4", .flag = upperPumpFed},
                                   {.scene = "img45", .target = "mach2", .flag = hubPumpFed},
                                   {.scene = "img46", .target = "mach3", .flag = lowerPumpFed}}});
}

}  // namespace mg
