#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// What opens on a tap, each holding one tablet.
void addTapOpeners(Rules& level) {
    addClickProps(level, {{"img13", "pillo", frame(15), pillowOpen, tablets[0]},
                          {"img15", "bowl", frame(10), bowlOpen, tablets[2]},
                          {"img16", "box", frame(10), boxOpen, tablets[3]}});
    // The raven on the feather note: woken, it spreads its wings over the numbers.
    level.add(Prop{.scene = "img35", .name = "bird", .stop = frame(2), .tapSets = birdWoken});
}

/// What plays once on a drop, and then shows what it did; most of them carry a code.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img11", "cups", frame(53), cupsPoured, {}},
                       {"img22", "axes", frame(67), axesStruck, {}},
                       {"img24", "pot", frame(40), potBoiled, {}},
                       {"img37", "fire1", frame(45), fireLit(1), {}},
                       {"img37", "fire2", frame(35), fireLit(2), {}},
                       {"img37", "fire3", frame(40), fireLit(3), {}},
                       {"img37", "fire4", frame(30), fireLit(4), {}},
                       {"img39", "box", frame(25), lockboxOpen, doorRing}});
    // The yard gate swings while the hall still takes touches.
    addOpeners(level,
               {{"img34", "gate", frame(6), gateOpen, featherNote},
                {"img26", "joined", frame(2), hiltSet, sword}},
               Locking::none);
    addOpeners(level, {{"img28", "door8", frame(15), bothGemsIn, resinLump}});
    // The mulled glass fills, is sweetened, and takes its sprig.
    level.add(Prop{.scene = "img32",
                   .name = "glass",
                   .stop = frame(46),
                   .rests = {frame(18), frame(45)},
                   .openWhen = glassDone,
                   .stages = {{glassFilled, frame(18)}, {glassSpiced, frame(45)}}});
}

/// Two chains: the taper lights the four candles one from the other, and the sword the two lamps.
void addChains(Rules& level) {
    for (int candle = 1; candle <= 4; ++candle) {
        Prop prop{.scene = "img18", .name = numbered("f", candle), .stop = frame(20), .openWhen = candlesLit};
        if (candle < 4) prop.cues = {{frame(20), {play(numbered("f", candle + 1))}}};
        level.add(prop);
    }
    level.add(Prop{.scene = "img27",
                   .name = "lamp1",
                   .stop = frame(22),
                   .openWhen = lampsLit,
                   .offers = redGem,
                   .cues = {{frame(22), {play("lamp2")}}}});
    level.add(
        Prop{.scene = "img27", .name = "lamp2", .stop = frame(22), .openWhen = lampsLit, .offers = blueGem});
}

}  // namespace

void addProps(Rules& level) {
    addTapOpeners(level);
    addDropOpeners(level);
    addChains(level);
    level.add(ExitAnimation{.scene = "img4", .name = "gate1", .stop = frame(60)});
}

}  // namespace mg
