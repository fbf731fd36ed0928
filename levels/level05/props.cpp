#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// Each is opened by a drop and rests open, with what it held.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img7", "stone", frame(10), slabPried, candles[0]},
                       {"img10", "sand", frame(75), moundDug, candles[1]},
                       {"img13", "woodboard", frame(30), shutterPried, {}},
                       {"img18", "tree", frame(25), cypressCut, candles[4]},
                       {"img20", "frag", frame(25), frogFed, cryptKey},
                       {"img21", "door4", frame(15), cryptOpen, candles[5]},
                       {"img33", "fire", frame(8), bramblesBurnt, sickle},
                       {"img34", "puthu", frame(20), mossCut, gateKey},
                       {"img48", "eface", frame(40), maskOpen, valveWheel}});
    for (int post = 1; post <= 6; ++post) {
        level.add(Prop{.scene = numbered("img", 21 + post),
                       .name = numbered("beem", post),
                       .stop = frame(14),
                       .openWhen = lanternLit(post)});
    }
    addOpeners(level, {{"img44", "mach4", frame(10), upperPumpFed, {}},
                       {"img45", "mach2", frame(10), hubPumpFed, {}},
                       {"img46", "mach3", frame(10), lowerPumpFed, {}}});
}

/// The pot is filled and then brewed; the reliquary takes its gear and then its key.
void addStagedTargets(Rules& level) {
    level.add(Prop{.scene = "img30",
                   .name = "pot",
                   .stop = frame(43),
                   .rests = {frame(17)},
                   .openWhen = potBrewed,
                   .stages = {{potFilled, frame(17)}}});
    level.add(Prop{.scene = "img32",
                   .name = "handle",
                   .stop = frame(19),
                   .rests = {frame(2)},
                   .openWhen = reliquaryOpen,
                   .stages = {{gearFitted, frame(2)}},
                   .offers = matches});
}

/// Each sluice turns the next as it comes to rest, so the board stays locked until the last, which opens the
/// crypt.
void addSluices(Rules& level) {
    for (int sluice = 1; sluice <= 6; ++sluice) {
        const Cue next =
            sluice < 6 ? Cue{frame(30), {play(numbered("k", sluice + 1))}} : Cue{frame(29), {play("door13")}};
        level.add(Prop{.scene = "img49",
                       .name = numbered("k", sluice),
                       .stop = frame(30),
                       .openWhen = sluicesTurned,
                       .cues = {next}});
    }
    level.add(Prop{.scene = "img49",
                   .name = "door13",
                   .stop = frame(15),
                   .openWhen = sluicesTurned,
                   .offers = amberEye});
}

}  // namespace

void addProps(Rules& level) {
    addDropOpeners(level);
    addStagedTargets(level);
    addSluices(level);

    level.add(Prop{.scene = "img16",
                   .name = "flage",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .tapSets = signTurned});
    level.add(Prop{.scene = "img40",
                   .name = "door11",
                   .stop = frame(15),
                   .openWhen = {firstStarIn, secondStarIn},
                   .offers = greenEye});
    level.add(Prop{.scene = "img50",
                   .name = "mouth",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .openWhen = {firstEyeIn, secondEyeIn},
                   .offers = doorRing});

    // It rests open, though after the visit in which it opens click35 leads past it.
    level.add(Prop{.scene = "img35",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = gateOpen,
                   .inner = Hotspot{.name = "click5", .to = "img5"}});

    // The tomb door hands over to the way out in the tick in which it rests, so input stays locked.
    level.add(
        Prop{.scene = "img5", .name = "gate2", .stop = frame(20), .cues = {{frame(20), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img5", .stop = frame(60)});
}

}  // namespace mg
