/*
 * Gives the stockade level its moving props: each has a scene, a name, a last frame and the
 * condition under which it counts as open, and some then offer an item or a way through. The drops
 * in items.cpp play these props by name and set the flags read here, so names and flags must agree
 * in both files.
 */
#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// What a drop or a tap opens, and what it then offers.
void addOpenersAndPlants(Rules& level) {
    // Rows that end in {} offer no item; their flags matter to the dial locks in puzzles.cpp, as
    // ratFed does for door1.
    addOpeners(level, {{"img27", "drum1", frame(12), drumOpen(1), pyreLogs[0]},
                       {"img28", "drum2", frame(12), drumOpen(2), pyreLogs[1]},
                       {"img29", "drum3", frame(12), drumOpen(3), pyreLogs[2]},
                       {"img35", "water", frame(25), cisternPoured, flint},
                       {"img36", "fire1", frame(20), brazierLit, torch},
                       {"img37", "door10", frame(20), hutDoorOpen, oilPot},
                       {"img42", "ung", frame(10), mortarGround, bambooSpout(1)},
                       {"img43", "poot", frame(12), gongStruck, cassavaCake},
                       {"img34", "door9", frame(15), allHooksHung, waterJar},
                       {"img46", "tusk", frame(25), tuskRaised, {}},
                       {"img7", "ratbox", frame(5), ratFed, {}},
                       {"img44", "fire2", frame(5), hearthLit, {}}});
    addClickProps(level, {{"img9", "chadi1", frame(15), basketOpen, parrotPeg}});
    // Orchids stand in every second scene, orchid 1 in img13 and orchid 4 in img19. Watering alone
    // decides the plant's state; the bloom also needs the peg and is revealed by items.cpp and
    // scenes.cpp.
    for (int orchid = 1; orchid <= 4; ++orchid) {
        level.add(Prop{.scene = numbered("img", 11 + 2 * orchid),
                       .name = numbered("plant", orchid),
                       .stop = frame(20),
                       .openWhen = orchidWatered(orchid)});
    }
    // All four plugs are dropped on wat1, but each plays the prop of its own number, so every
    // spout needs its own entry.
    for (int spout = 1; spout <= 4; ++spout) {
        level.add(Prop{.scene = "img50",
                       .name = numbered("wat", spout),
                       .stop = frame(22),
                       .openWhen = spoutFlowing(spout)});
    }
    // The pyre soaks, and then burns.
    level.add(Prop{.scene = "img38",
                   .name = "wood",
                   .stop = frame(70),
                   .rests = {frame(31)},
                   .openWhen = pyreLit,
                   .stages = {{pyreOiled, frame(31)}}});
}

void addGates(Rules& level) {
    // The discs turn into place without holding the board: the gate itself holds it while it swings, so
    // that the view cannot be left before the gate is open and recorded.
    for (int disc = 1; disc <= 4; ++disc) {
        level.add(Prop{.scene = "img21",
                       .name = numbered("triger", disc),
                       .stop = frame(5),
                       .locking = Locking::none,
                       .openWhen = discSet(disc)});
    }
    // The four discs hold the gate open, but the yard's way through in scenes.cpp waits for
    // stockadeGateOpen, which the cue sets only when the swing reaches frame 20.
    level.add(Prop{.scene = "img21",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = allDiscsSet,
                   .inner = Hotspot{.name = "click3", .to = "img3"},
                   .cues = {{frame(20), {set(stockadeGateOpen)}}}});
    // One flag, set by the key's drop, serves both this gate and the storehouse hotspot, so no cue
    // is needed.
    level.add(Prop{.scene = "img23",
                   .name = "gate2",
                   .stop = frame(20),
                   .openWhen = bambooGateOpen,
                   .inner = Hotspot{.name = "click5", .to = "img5"}});
    level.add(Prop{.scene = "img5",
                   .name = "gate5",
                   .stop = frame(20),
                   .openWhen = totemGateOpen,
                   .inner = Hotspot{.name = "click4", .to = "img4"}});
}

}  // namespace

void addProps(Rules& level) {
    addOpenersAndPlants(level);
    addGates(level);
    level.add(ExitAnimation{.scene = "img1", .name = "edoor", .stop = frame(75)});
}

}  // namespace mg
