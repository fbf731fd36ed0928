#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{fortuneCard, "img14"});
    level.add(Readable{ticket, "img30"});
    level.add(Counter{"countNum", "txt", knobs});
    level.add(Counter{"countNum1", "txt1", bulbs});
    level.add(Counter{"countNum2", "txt2", {}});

    level.add(Opening{starKey, "img1", "gate1", tentUnlocked});
    level.add(Opening{matches, "img20", "tree", wheelsLit});
    // Each charm settles in its slot and sends its light into the ball by its own animation; the last of them
    // to end wakes the ball.
    for (int charm = 1; const Item item : {moonCharm, sunCharm, starCharm}) {
        level.add(Opening{item, "img5", "ball", charmGone(charm), {}, numbered("anim", charm)});
        ++charm;
    }
    level.add(Opening{oilLamp, "img23", "lq1", lanternLit});

    // The wedge is set in the lid of the crate, and the mallet drives it home. The mallet is kept for the
    // striker.
    level.add(DropRule{
        .scene = "img9", .item = wedge, .target = "wood1", .effects = {show("wood1")}, .sets = wedgeSet});
    level.add(DropRule{.scene = "img9",
                       .item = mallet,
                       .target = "wood1",
                       .needs = {wedgeSet, !crateBurst},
                       .effects = {play("wood1", frame(3))},
                       .sets = crateBurst,
                       .kept = true});

    // One board takes both masks: the tragedy mask, dropped anywhere on it, hangs on its own hook.
    level.add(DropRule{.scene = "img12",
                       .item = comedyMask,
                       .target = "mask1",
                       .effects = {show("mask1")},
                       .sets = comedyHung});
    level.add(DropRule{.scene = "img12",
                       .item = tragedyMask,
                       .target = "mask1",
                       .effects = {show("mask2")},
                       .sets = tragedyHung});

    // Each knob goes on its own spindle, and is a dial of the oracle's lock from then on.
    level.add(
        SocketTarget{.scene = "img32", .target = "door8", .sockets = sockets(knobs, firstKnobIn, "jol")});

    // The bulbs go into the striker's tower; the mallet then sends the puck up past them.
    for (int bulb = 1; bulb <= 5; ++bulb) {
        level.add(DropRule{.scene = "img38",
                           .item = bulbs[bulb - 1],
                           .target = "unghit",
                           .effects = {show(numbered("ung", bulb))},
                           .sets = bulbIn(bulb)});
    }
    level.add(DropRule{.scene = "img38",
                       .item = mallet,
                       .target = "unghit",
                       .needs = hits(37, 41),
                       .effects = {play("ung1", frame(3))},
                       .sets = strikerRung});

    level.add(SocketTarget{
        .scene = "img46",
        .target = "door12",
        .sockets = {{leftSkull, leftSkullIn, "door12.skull1"}, {rightSkull, rightSkullIn, "door12.skull2"}},
        .fill = SocketTarget::Fill::secondFrame,
        .completed = {play("door12")}});
}

}  // namespace mg
