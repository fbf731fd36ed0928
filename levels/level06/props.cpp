#include "names.h"

namespace mg {
namespace {

/// The striker's puck climbs past the five bulbs, and each bulb, as it lights, sends the puck on to the next.
void addStriker(Rules& level) {
    for (int bulb = 1; bulb <= 5; ++bulb) {
        Prop link{.scene = "img38",
                  .name = numbered("ung", bulb),
                  .stop = frame(33),
                  .rests = {frame(2)},
                  .openWhen = strikerRung,
                  .stages = {{bulbIn(bulb), frame(2)}}};
        if (bulb < 5) link.cues = {{frame(32), {play(numbered("ung", bulb + 1), frame(3))}}};
        level.add(link);
    }
}

/// Three charms light the crystal ball from their slots. The ball wakes when the last light has gone in, and
/// shows the way out.
/// Nothing here is restored, so each hand-over takes the lock again in the tick that it gives it back.
void addExit(Rules& level) {
    for (int charm = 1; charm <= 3; ++charm) {
        level.add(Prop{.scene = "img5",
                       .name = numbered("anim", charm),
                       .stop = frame(27),
                       .cues = {{frame(27), {when(allCharmsGone, {play("ball")})}}}});
    }
    level.add(
        Prop{.scene = "img5", .name = "ball", .stop = frame(30), .cues = {{frame(30), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img5", .stop = frame(60)});
}

}  // namespace

void addProps(Rules& level) {
    // Four things open at a touch: the fern hides the wedge, the others a knob each.
    level.add(
        Prop{.scene = "img6", .name = "plant1", .stop = frame(10), .tapSets = fernParted, .offers = wedge});
    level.add(Prop{
        .scene = "img16", .name = "plant2", .stop = frame(10), .tapSets = palmParted, .offers = knobs[0]});
    level.add(Prop{
        .scene = "img18", .name = "door4", .stop = frame(10), .tapSets = lockerOpen, .offers = knobs[2]});
    level.add(Prop{
        .scene = "img27", .name = "juke", .stop = frame(10), .tapSets = organPlayed, .offers = knobs[7]});
    level.add(
        Prop{.scene = "img28", .name = "door7", .stop = frame(2), .tapSets = drawerOut, .offers = knobs[8]});
    level.add(Prop{.scene = "img14", .name = "paper", .stop = frame(2), .tapSets = cardUnfolded});
    level.add(Prop{.scene = "img30", .name = "paper1", .stop = frame(2), .tapSets = ticketUnfolded});

    level.add(Prop{.scene = "img23", .name = "lq1", .stop = frame(15), .openWhen = lanternLit});
    level.add(Prop{.scene = "img20", .name = "tree", .stop = frame(22), .openWhen = wheelsLit});
    level.add(Prop{.scene = "img12", .name = "mask1", .stop = frame(2), .openWhen = comedyHung});
    level.add(Prop{.scene = "img12", .name = "mask2", .stop = frame(2), .openWhen = tragedyHung});

    level.add(Prop{.scene = "img1",
                   .name = "gate1",
                   .stop = frame(33),
                   .openWhen = tentUnlocked,
                   .inner = Hotspot{.name = "click5", .to = "img5"}});
    level.add(Prop{.scene = "img9",
                   .name = "wood1",
                   .stop = frame(16),
                   .rests = {frame(2)},
                   .openWhen = crateBurst,
                   .stages = {{wedgeSet, frame(2)}},
                   .offers = comedyMask});
    level.add(Prop{
        .scene = "img46", .name = "door12", .stop = frame(15), .openWhen = bothSkullsIn, .offers = sunCharm});
    addStriker(level);
    addExit(level);
}

}  // namespace mg
