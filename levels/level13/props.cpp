#include "names.h"
#include "runtime/openers.h"

namespace mg {

void addProps(Rules& level) {
    // What opens on a tap and holds one thing.
    addClickProps(level, {{"img6", "side1", frame(15), sewingBoxOpen, firstMask},
                          {"img14", "side4", frame(15), toolRollOpen, chisel},
                          {"img38", "side21", frame(10), offeringBowlOpen, bronzeCoin}});
    // The folded paper, opened out to be read.
    level.add(Prop{.scene = "img18", .name = "side6", .stop = frame(2), .tapSets = paperRead});

    // What opens on a drop.
    addOpeners(level, {{"img21", "side9", frame(25), leftPanelOff, firstFan},
                       {"img22", "side10", frame(25), rightPanelOff, secondFan},
                       {"img23", "side11", frame(15), fanScreenOpen, brush},
                       {"img24", "side12", frame(15), lacquerBoxOpen, scrollKey},
                       {"img25", "side13", frame(70), orderScrollOpen, {}},
                       {"img31", "side15", frame(25), lampLit(1), redStick},
                       {"img32", "side16", frame(25), lampLit(2), greenStick},
                       {"img33", "side17", frame(25), lampLit(3), blueStick},
                       {"img34", "side18", frame(20), lampLit(4), yellowStick},
                       {"img40", "side22", frame(10), coinBoxOpen, secondBall}});
    // The block takes the chisel and rests; the mallet drives it and the mask comes out of the wood.
    level.add(Prop{.scene = "img16",
                   .name = "side5",
                   .stop = frame(53),
                   .rests = {frame(2)},
                   .openWhen = blockCarved,
                   .stages = {{chiselSet, frame(2)}},
                   .offers = fourthMask});

    // The altar burns down to its bell at 26; the bell struck, the fire climbs and writes its code by 35.
    level.add(Prop{.scene = "img36",
                   .name = "side19",
                   .stop = frame(35),
                   .rests = {frame(26)},
                   .openWhen = altarLit,
                   .stages = {{altarFed, frame(26)}}});
    level.add(Tap{.scene = "img36",
                  .object = "side19.fireclick",
                  .needs = {altarFed, !altarLit},
                  .effects = {set(altarLit), play("side19.fireclick"), play("side19", frame(27))}});
    level.add(CloseUp{.scene = "img36", .restores = {when(altarLit, {show("side19.fireclick", frame(10))})}});

    // Gates and the dragon screen swing while the lodge still takes touches.
    level.add(Prop{.scene = "img3",
                   .name = "door",
                   .stop = frame(15),
                   .locking = Locking::none,
                   .openWhen = spiritDoorOpen,
                   .inner = Hotspot{.name = "doorclick", .to = "img4"}});
    level.add(Prop{.scene = "img4",
                   .name = "door1",
                   .stop = frame(15),
                   .locking = Locking::none,
                   .openWhen = stairGateOpen,
                   .inner = Hotspot{.name = "door1click", .to = "img5"}});
    level.add(Prop{.scene = "img2",
                   .name = "bg2",
                   .stop = frame(22),
                   .locking = Locking::none,
                   .openWhen = dragonOpen,
                   .inner = Hotspot{.name = "keyy3", .to = "img41", .goneWhen = level.worldItem(gateKey).taken.value()}});
    level.add(CloseUp{.scene = "img2",
                      .restores = {when(firstBallIn, {show("colorballhit1")}), when(secondBallIn, {show("colorballhit2")})}});

    level.add(ExitAnimation{.scene = "img5", .name = "door4", .stop = frame(40)});
}

}  // namespace mg
