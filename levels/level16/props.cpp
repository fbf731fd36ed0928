#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// What opens on a drop or a tap and offers what it held.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img10", "side3", frame(28), kindlingLit, strongboxKey},
                       {"img11", "side4", frame(11), strongboxOpen, bronzeKey},
                       {"img12", "side5", frame(15), shieldWallOpen, {redShield, blueShield, greenShield}},
                       {"img16", "side9", frame(16), chest1Open, goldKey1},
                       {"img17", "side10", frame(16), chest2Open, goldKey2},
                       {"img18", "side11", frame(16), chest3Open, goldKey3},
                       {"img32", "side21", frame(40), tabletWiped, {}},
                       {"img39", "side26", frame(15), gourd1Cut, knob1},
                       {"img40", "side27", frame(15), gourd2Cut, knob2},
                       {"img41", "side28", frame(15), ropeBoxOpen, rope},
                       {"img46", "side29", frame(14), pailDipped, paintStick},
                       {"img47", "side31", frame(19), post1Painted, {}},
                       {"img48", "side32", frame(19), post2Painted, {}},
                       {"img55", "side38", frame(15), scaleChestOpen, ledger}});
    addOpeners(level,
               {// The shields drop onto their pegs and the racks swing aside while the armoury stays live.
                {"img13", "side6", frame(5), blueShieldHung, ironKey1},
                {"img14", "side7", frame(5), greenShieldHung, ironKey2},
                {"img15", "side8", frame(5), redShieldHung, ironKey3},
                // The joined key and the tied rope are pictures: their second frame holds the item.
                {"img19", "side12", frame(2), goldKeyJoined, gateKey},
                {"img43", "bukkethit", frame(2), ropeTied, bucketOnRope}},
               Locking::none);
    // The coins ring in the pan of the scales, one at a time; the pan keeps no count of its own.
    level.add(Prop{.scene = "img55", .name = "coinhit", .stop = frame(8), .locking = Locking::none});
}

/// What opens on a tap, once.
void addTapProps(Rules& level) {
    addClickProps(level, {{"img23", "side15", frame(2), mapUnrolled, {}},
                          {"img26", "side18", frame(10), jarOpen, secondLeaf},
                          {"img37", "side24", frame(10), basket1Open, gourd1},
                          {"img38", "side25", frame(10), basket2Open, gourd2},
                          {"img50", "side34", frame(10), coffer1Open, coins[0]},
                          {"img51", "side35", frame(10), coffer2Open, coins[1]},
                          {"img52", "side36", frame(10), coffer3Open, coins[2]},
                          {"img53", "side37", frame(10), coffer4Open, coins[3]},
                          {"img56", "bookk", frame(2), bookOpened, {}}});
}

/// The mortar and the still take their items stage by stage, and each can be left while it works.
void addStages(Rules& level) {
    level.add(Prop{.scene = "img29",
                   .name = "side19",
                   .stop = frame(60),
                   .rests = {frame(12), frame(22)},
                   .locking = Locking::none,
                   .openWhen = mortarGround,
                   .stages = {{mortarLeaf, frame(12)}, {mortarSecondLeaf, frame(22)}},
                   .offers = groundHerbs});
    level.add(Prop{.scene = "img30",
                   .name = "side20",
                   .stop = frame(46),
                   .rests = {frame(9), frame(31)},
                   .locking = Locking::none,
                   .openWhen = stillFired,
                   .stages = {{stillFed, frame(9)}, {stillWatered, frame(31)}},
                   .offers = waxTablet});
}

/// Each door up the hill opens onto the next room and holds the touches until it is there.
void addDoors(Rules& level) {
    struct Door {
        const char* scene;
        const char* name;
        int last;
        const char* next;
    };
    for (const Door& door : std::vector<Door>{{"img1", "door1", 16, "img2"},
                                              {"img2", "door2", 24, "img3"},
                                              {"img3", "door3", 10, "img4"}}) {
        level.add(Prop{.scene = door.scene,
                       .name = door.name,
                       .stop = frame(door.last),
                       .locking = Locking::held,
                       .cues = {{frame(door.last), {goTo(door.next)}}}});
    }
    level.add(Prop{.scene = "img4",
                   .name = "door4",
                   .stop = frame(10),
                   .locking = Locking::held,
                   .cues = {{frame(10), {play("escapee")}}}});
    // The way out leaves whatever still sounds playing on.
    level.add(ExitAnimation{.scene = "img4", .name = "escapee", .stop = frame(45), .ending = {escape()}});
}

}  // namespace

void addProps(Rules& level) {
    addDropOpeners(level);
    addTapProps(level);
    addStages(level);
    addDoors(level);
    // The lowered bucket comes up with the pail in it; a tap on the pail looks into it.
    level.add(Prop{.scene = "img3",
                   .name = "bukkethit",
                   .stop = frame(25),
                   .locking = Locking::none,
                   .openWhen = bucketLowered,
                   .inner = Hotspot{.name = "bukketclick", .to = "img44"}});
}

}  // namespace mg
