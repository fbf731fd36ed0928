#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{blueprint, "img22"});
    level.add(WorldItem{.item = drill, .onTaken = {spend(blueprint)}});
    level.add(Counter{"countNum", "txt", rings});
    // The parts are all in the drill before the first amber bead can be dug, so the two never share the
    // count.
    Items partsThenAmber = drillParts;
    partsThenAmber.insert(partsThenAmber.end(), amber.begin(), amber.end());
    level.add(Counter{"countNum1", "txt1", partsThenAmber});

    // Each drop plays what it opens, which is the target itself but for the idol, whose eye lights.
    std::vector<Opening> openings{{iceKnife, "img9", "cloth", tarpCut},
                                  {hatchKey, "img44", "door8", hatchOpen},
                                  {glassEye, "img12", "maskk", idolSees, {}, "eye"},
                                  {blowlamp, "img16", "ice1", iceMelted(1), bothIceMelted},
                                  {blowlamp, "img17", "ice2", iceMelted(2), bothIceMelted}};
    for (int crate = 1; crate <= 3; ++crate) {
        const std::string lid = numbered("wood", crate);
        openings.push_back({crowbar, "img33", lid, crateOpen(crate), allCratesOpen});
    }
    for (const Opening& opening : openings) level.add(opening);
    level.add(DropRule{.scene = "img2",
                       .item = gateKey,
                       .target = "edoor",
                       .effects = {show("edoor"), show("coin"), play("eanim")}});

    level.add(SocketTarget{.scene = "img43",
                           .target = "door7",
                           .sockets = sockets(rings, firstRingIn, "ring"),
                           .completed = {play("wh1"), play("wh3"), play("wh2")}});
    level.add(SocketTarget{.scene = "img34",
                           .target = "star",
                           .sockets = sockets(starPoints, firstPointIn, "wod"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {reveal("starcode")}});
    level.add(SocketTarget{.scene = "img31",
                           .target = "skull",
                           .sockets = sockets(amber, firstAmberIn, "ball"),
                           .fill = SocketTarget::Fill::secondFrame});

    // The drill's parts go onto its drawing; the last of them, whichever it is, makes it whole.
    std::vector<Socket> parts;
    for (int part = 0; const Item item : drillParts) {
        parts.push_back({.item = item,
                         .flag = hit(firstPartIn.number + part),
                         .part = numbered("part", part + 1),
                         .effects = {play("mach")}});
        ++part;
    }
    level.add(SocketTarget{
        .scene = "img22", .target = "mach", .sockets = parts, .completed = {show("mach", frame(6))}});
}

}  // namespace mg
