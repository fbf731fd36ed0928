#include "names.h"
#include "runtime/openers.h"

namespace mg {

void addProps(Rules& level) {
    // Each opens on a tap and holds one thing.
    addClickProps(level, {{"img6", "pot1", frame(15), waterJarOpen, scarabs[0]},
                          {"img9", "door1", frame(15), grainSackOpen, scarabs[2]},
                          {"img10", "pot3", frame(15), copperPotOpen, scarabs[3]},
                          {"img11", "bar", frame(15), counterDrawerOpen, crowbar},
                          {"img13", "door3", frame(15), snakeBasketOpen, scarabs[5]},
                          {"img14", "door4", frame(15), casketOpen, scarabs[6]}});
    // Each is opened by a tool.
    addOpeners(level, {{"img8", "pot2", frame(20), sealedJarBroken, scarabs[1]},
                       {"img12", "door2", frame(20), cratePried, scarabs[4]},
                       {"img36", "door14", frame(20), cofferOpen(1), hoodStones[0]},
                       {"img37", "door15", frame(20), cofferOpen(2), hoodStones[1]},
                       {"img38", "door16", frame(20), cofferOpen(3), hoodStones[2]},
                       {"img39", "door17", frame(20), cofferOpen(4), hoodStones[3]},
                       {"img40", "door18", frame(20), cofferOpen(5), hoodStones[4]}});
    level.add(Prop{.scene = "img31",
                   .name = "bot",
                   .stop = frame(15),
                   .openWhen = {firstEyeSet, secondEyeSet},
                   .offers = ewer});

    level.add(Prop{.scene = "img18", .name = "ron", .stop = frame(2), .openWhen = allScarabsIn});
    level.add(Prop{.scene = "img27",
                   .name = "bones",
                   .stop = frame(2),
                   .openWhen = charmersBoxOpen,
                   .offers = gateHandle});
    level.add(Prop{.scene = "img22", .name = "paper", .stop = frame(2), .tapSets = noteUnfolded});

    // Water rises in the basin and rests; the taper lights its lamps. Only the lit basin is restored.
    level.add(Prop{
        .scene = "img34", .name = "bowl", .stop = frame(54), .rests = {frame(27)}, .openWhen = lampsLit});

    level.add(Prop{.scene = "img3",
                   .name = "gate1",
                   .stop = frame(25),
                   .openWhen = gateOpen,
                   .inner = Hotspot{.name = "click4", .to = "img5"}});

    // The cobra rears once its hood is whole, and the door behind it opens.
    level.add(
        Prop{.scene = "img3", .name = "snake", .stop = frame(20), .cues = {{frame(20), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img3", .stop = frame(40)});
}

}  // namespace mg
