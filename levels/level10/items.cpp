#include "names.h"

namespace mg {
namespace {

/// Each orchid is watered from the one gourd and takes its own peg, in either order; with both it flowers.
void addOrchids(Rules& level) {
    const Items pegs{snakePeg, frogPeg, jaguarPeg, parrotPeg};
    for (int orchid = 1; orchid <= 4; ++orchid) {
        const std::string scene = numbered("img", 11 + 2 * orchid);
        const std::string plant = numbered("plant", orchid);
        const Effects flowers = {
            when({orchidWatered(orchid), orchidPegged(orchid)}, {reveal(numbered("bloom", orchid))})};
        level.add(DropRule{.scene = scene,
                           .item = waterGourd,
                           .target = plant,
                           .effects = {play(plant)},
                           .sets = orchidWatered(orchid),
                           .spentWhen = allOrchidsWatered,
                           .then = flowers});
        level.add(DropRule{.scene = scene,
                           .item = pegs[orchid - 1],
                           .target = plant,
                           .effects = {show(numbered("p", orchid))},
                           .sets = orchidPegged(orchid),
                           .then = flowers});
    }
}

}  // namespace

void addItems(Rules& level) {
    level.add(Readable{pyreLogs, "img38"});

    for (const Opening& opening : std::vector<Opening>{{bananas, "img7", "ratbox", ratFed},
                                                       {ivoryTusk, "img46", "tusk", tuskRaised},
                                                       {bambooKey, "img23", "gate2", bambooGateOpen},
                                                       {pestle, "img42", "ung", mortarGround},
                                                       {drumstick, "img43", "poot", gongStruck},
                                                       {cassavaCake, "img44", "fire2", hearthLit},
                                                       {waterJar, "img35", "water", cisternPoured},
                                                       {totemEye, "img5", "gate5", totemGateOpen},
                                                       {flint, "img36", "fire1", brazierLit},
                                                       {torch, "img37", "door10", hutDoorOpen}}) {
        level.add(opening);
    }
    level.add(DropRule{.scene = "img1", .item = gateHorn, .target = "edoor", .effects = {play("edoor")}});

    // The rain tank takes its four plugs anywhere on its face; each opens its own spout.
    for (int spout = 1; spout <= 4; ++spout) {
        level.add(Opening{.item = bambooSpout(spout),
                          .scene = "img50",
                          .target = "wat1",
                          .sets = spoutFlowing(spout),
                          .prop = numbered("wat", spout)});
    }

    // The pyre: soaked with oil once all three logs are found, then lit with the fire drill, which stays.
    level.add(DropRule{.scene = "img38",
                       .item = oilPot,
                       .target = "wood",
                       .needs = {itmtaken(14), itmtaken(15), itmtaken(16)},
                       .effects = {play("wood")},
                       .sets = pyreOiled});
    level.add(DropRule{.scene = "img38",
                       .item = fireDrill,
                       .target = "wood",
                       .needs = pyreOiled,
                       .effects = {play("wood", frame(32))},
                       .sets = pyreLit,
                       .kept = true});

    level.add(SocketTarget{.scene = "img34",
                           .target = "door9",
                           .sockets = sockets(hooks, hit(33), "futher"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door9")}});

    // One drumstick beats each hide drum once, and at the last the shrine's gong.
    for (int drum = 1; drum <= 3; ++drum) {
        const std::string name = numbered("drum", drum);
        level.add(DropRule{.scene = numbered("img", 26 + drum),
                           .item = drumstick,
                           .target = name,
                           .needs = !drumOpen(drum),
                           .effects = {play(name)},
                           .sets = drumOpen(drum),
                           .kept = true});
    }

    // The stockade gate: a disc in any of its four sockets starts its own trigger; the fourth opens the gate.
    SocketTarget gate{.scene = "img21", .target = "gate1", .completed = {play("gate1")}};
    for (int disc = 1; disc <= 4; ++disc) {
        gate.sockets.push_back({.item = gateDiscs[disc - 1],
                                .flag = discSet(disc),
                                .effects = {play(numbered("triger", disc))}});
    }
    level.add(gate);

    addOrchids(level);
}

}  // namespace mg
