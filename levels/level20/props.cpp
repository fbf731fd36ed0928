#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

void addHolders(Rules& level) {
    addOpeners(level, {{"img9", "st1", frame(25), shutterOpen(1), lenses[0]},
                       {"img10", "st2", frame(25), shutterOpen(2), lenses[1]},
                       {"img11", "st3", frame(25), shutterOpen(3), lenses[2]},
                       {"img12", "door3", frame(15), lensesIn, goldPowder},
                       {"img14", "board", frame(28), easelOpen, {}},
                       {"img20", "door7", frame(15), astrolabeOpen, guardianKey},
                       {"img37", "pap", frame(12), sketchOpen, {}},
                       {"img44", "puchi1", frame(25), drawerOpen(1), constellationTiles[3]},
                       {"img45", "puchi2", frame(25), drawerOpen(2), constellationTiles[4]},
                       {"img49", "staute", frame(42), guardianOpen, statuePieces},
                       {"img46", "door14", frame(15), plateFull, sunDisc}});
    // The pigment pot, mixed in three stages; only the finished pot is kept between visits.
    level.add(Prop{.scene = "img13",
                   .name = "pot",
                   .stop = frame(90),
                   .rests = {frame(27), frame(56)},
                   .openWhen = potStage(3),
                   .offers = easelKey});

    // The paint bowls: the brush dipped in each comes out loaded with its colour.
    addOpeners(level, {{"img31", "yb", frame(6), bowlUsed(1), loadedBrushes[0]},
                       {"img33", "rb", frame(6), bowlUsed(2), loadedBrushes[1]},
                       {"img34", "bb", frame(6), bowlUsed(3), loadedBrushes[2]},
                       {"img35", "gb", frame(6), bowlUsed(4), loadedBrushes[3]},
                       {"img36", "pb", frame(6), bowlUsed(5), loadedBrushes[4]}});

    // Opened by a tap.
    addClickProps(level, {{"img19", "door6", frame(15), cabinetOpen, astrolabeKey},
                          {"img43", "juke", frame(10), musicBoxPlayed, drawerKey}});
    level.add(Prop{.scene = "img28", .name = "paper", .stop = frame(2), .locking = Locking::none, .tapSets = scrollRead});

    // The sundial and its shadow.
    for (const char* name : {"ye1", "ye2"}) {
        level.add(Prop{.scene = "img47", .name = name, .stop = frame(2), .locking = Locking::none, .openWhen = sunDiscSet});
    }
    // The guardian's eyes, and its mouth that holds the gate key.
    level.add(Prop{.scene = "img18", .name = "eye1", .stop = frame(2), .locking = Locking::none});
    level.add(Prop{.scene = "img18", .name = "eye2", .stop = frame(2), .locking = Locking::none});
    level.add(Prop{.scene = "img18", .name = "mouth", .stop = frame(2), .locking = Locking::none, .openWhen = eyesIn, .offers = gateKey});
}

/// The astrolabe's six rings turn in turn; the last opens its door as it comes to rest.
void addAstrolabe(Rules& level) {
    for (int ring = 1; ring <= 6; ++ring) {
        const Effects next = ring < 6 ? Effects{play(numbered("k", ring + 1))} : Effects{};
        std::vector<Cue> cues{{frame(30), next}};
        if (ring == 6) cues = {{frame(29), {play("door7")}}};
        level.add(Prop{.scene = "img20", .name = numbered("k", ring), .stop = frame(30), .openWhen = astrolabeOpen, .cues = cues});
    }
}

void addGates(Rules& level) {
    level.add(Prop{.scene = "img1", .name = "key1", .stop = frame(20), .cues = {{frame(20), {play("gate1")}}}});
    level.add(Prop{.scene = "img1",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = firstGateOpen,
                   .inner = Hotspot{.name = "click2", .to = "img2"}});
    level.add(Prop{.scene = "img2",
                   .name = "gate2",
                   .stop = frame(20),
                   .openWhen = secondGateOpen,
                   .inner = Hotspot{.name = "click3", .to = "img3"}});
}

/// The four telescopes take the lens tool and then a piece of the statue, which sets them on their star; the
/// lens comes back from each until the last. Each holds the lock while it swings, so the lens is never lost.
void addTelescopes(Rules& level) {
    ReturningTool scopes{.tool = lensTool,
                         .runBy = statuePieces,
                         .allRun = allTelescopesAimed,
                         .returns = frame(11),
                         .stop = frame(12)};
    for (int scope = 1; scope <= 4; ++scope) {
        scopes.targets.push_back({.scene = numbered("img", 22 + scope),
                                  .name = numbered("ron", scope),
                                  .holds = telescopeHolds(scope),
                                  .triggered = telescopeAimed(scope)});
    }
    level.add(scopes);
}

/// The painting: each loaded brush lays its colour and hands the clean brush back, under the lock, until the
/// last colour, when the painting gives up what it hid.
void addPainting(Rules& level) {
    level.add(Prop{.scene = "img32", .name = "clr", .stop = frame(2), .locking = Locking::none, .openWhen = paintingDone, .offers = sketchKey});
    int colour = 1;
    for (const char* part : {"ye", "r", "be", "g", "p"}) {
        level.add(Prop{.scene = "img32",
                       .name = numbered("anim", colour++),
                       .stop = frame(8),
                       .cues = {{frame(8), {reveal(part), when(paintingDone, {}, {giveBack(brush)})}}}});
    }
}

}  // namespace

void addProps(Rules& level) {
    addHolders(level);
    addAstrolabe(level);
    addGates(level);
    addTelescopes(level);
    addPainting(level);
    level.add(ExitAnimation{.scene = "img1", .name = "edoor", .stop = frame(60)});
}

}  // namespace mg
