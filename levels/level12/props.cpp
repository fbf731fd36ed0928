#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// The four loose stones of the temple, each slid aside once by a touch.
void addStones(Rules& level) {
    addClickProps(level, {{"img6", "stone1", frame(15), stoneMoved(1), offerings[0]},
                          {"img8", "stone2", frame(15), stoneMoved(2), scales[1]},
                          {"img9", "stone3", frame(15), stoneMoved(3), scales[2]},
                          {"img11", "stone4", frame(15), stoneMoved(4), scales[4]}});
}

/// What plays once on a drop, or on a full set of sockets, and rests open.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img12", "door1", frame(15), serpentDoorFull, offerings[1]},
                       {"img14", "staute", frame(40), idolCrowned, offerings[2]},
                       {"img18", "water", frame(65), basinFilled, {}},
                       {"img21", "door3", frame(15), nicheUnlocked, kindling},
                       {"img4", "snake", frame(53), serpentFed, sunKey},
                       {"img2", "power", frame(72), sunWheelTurned, {gateBar, gateRing}},
                       {"img36", "box", frame(8), ashChestOpen, scroll},
                       {"img39", "face1", frame(30), maskWoken, lotus}});
    for (int skull = 1; skull <= 4; ++skull) {
        level.add(Prop{.scene = numbered("img", 30 + skull),
                       .name = numbered("skull", skull),
                       .stop = frame(37),
                       .openWhen = skullFed(skull)});
    }
    // The scroll unrolls at a touch and shows the way over the steps.
    level.add(Prop{.scene = "img37", .name = "paper", .stop = frame(2), .tapSets = scrollUnrolled});
}

/// The two that go in stages: the fire is laid and then lit; the gate is unbarred and then drawn open.
void addStaged(Rules& level) {
    level.add(Prop{.scene = "img22",
                   .name = "fire",
                   .stop = frame(22),
                   .rests = {frame(2)},
                   .openWhen = fireLit,
                   .stages = {{offeringsLaid, frame(2)}},
                   .offers = eggOfGold});
    level.add(Prop{.scene = "img4",
                   .name = "gate1",
                   .stop = frame(40),
                   .rests = {frame(2)},
                   .openWhen = gateOpen,
                   .stages = {{gateBarLifted, frame(2)}},
                   .inner = Hotspot{.name = "click5", .to = "img5"}});
}

}  // namespace

void addProps(Rules& level) {
    addStones(level);
    addDropOpeners(level);
    addStaged(level);
    // The lotus wakes the stone girl, and she leads the way out.
    level.add(ExitAnimation{.scene = "img5", .name = "girl1", .stop = frame(160)});
}

}  // namespace mg
