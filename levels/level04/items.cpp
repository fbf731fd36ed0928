#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{scarabs, "img10"});
    level.add(Readable{reedCase, "img23"});
    level.add(Readable{letter, "img38"});
    level.add(Readable{sandTablet, "img43"});
    // The scarabs are counted as they are found, and their number stays when they are given up.
    level.add(Counter{.name = "countNum", .text = "txt", .items = scarabs, .onlyGrows = true});
    level.add(Counter{"countNum1", "txt1", arrows});

    // The bronze key comes out of the reed case, which is left behind.
    level.add(WorldItem{.item = bronzeKey, .onTaken = {spend(reedCase)}});

    level.add(Opening{.item = hookKnife, .scene = "img23", .target = "axe", .sets = caseCut, .shows = true});
    level.add(Opening{.item = meat, .scene = "img41", .target = "bird", .sets = falconFed, .shows = true});
    level.add(Opening{hutchKey, "img42", "box3", hutchOpen});
    level.add(Opening{gateKey, "img29", "gate1", gateOpen});
    level.add(Opening{bronzeKey, "img37", "box2", coffer2Open});
    level.add(Opening{hatchet, "img26", "wood", planksSplit});
    // The same key opens the chest first and stays in it.
    level.add(DropRule{.scene = "img24",
                       .item = bronzeKey,
                       .target = "box",
                       .needs = !chestOpen,
                       .effects = {play("box")},
                       .sets = chestOpen,
                       .kept = true});
    // The disc turns in the door of feathers: the way out. It sets nothing.
    level.add(DropRule{.scene = "img5", .item = sunDisc, .target = "edoor", .effects = {play("edoor")}});

    level.add(SocketTarget{
        .scene = "img46",
        .target = "door16",
        .sockets = sockets({tailFeather, breastFeather, wingFeather, crestFeather}, firstFeatherIn, "fet"),
        .fill = SocketTarget::Fill::secondFrame,
        .completed = {play("door16")}});
    level.add(SocketTarget{.scene = "img36",
                           .target = "door12",
                           .sockets = sockets({leftWing, rightWing}, firstWingIn, "mag"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door12")}});
    // Either arrow fits either rest.
    for (const int rest : {1, 2}) {
        const std::string stick = numbered("stick", rest);
        level.add(SocketTarget{.scene = numbered("img", 31 + rest),
                               .target = stick,
                               .sockets = {{arrows, rest == 1 ? firstArrowSet : secondArrowSet, stick}}});
    }
    level.add(SocketTarget{.scene = "img28",
                           .target = "door7",
                           .sockets = sockets({firstBlade, secondBlade}, firstBladeIn, "knife"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door7")}});
    level.add(SocketTarget{.scene = "img14",
                           .target = "facehit",
                           .sockets = sockets({firstEye, secondEye}, firstEyeSet, "eye"),
                           .completed = {show("lock1")}});
    level.add(
        SocketTarget{.scene = "img21", .target = "ballhit", .sockets = sockets(balls, ballSet(1), "ball")});
}

}  // namespace mg
