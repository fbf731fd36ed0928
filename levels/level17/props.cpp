#include "names.h"

namespace mg {

void addProps(Rules& level) {
    // The five toy boxes, each opened by a tap on its own lid, each holding a painted block.
    for (int box = 1; box <= 5; ++box) {
        level.add(Prop{.scene = numbered("img", 5 + box),
                       .name = numbered("dor", box),
                       .stop = frame(15),
                       .tapSets = toyBoxOpen(box),
                       .offers = blocks[box - 1]});
    }
    level.add(Prop{.scene = "img36", .name = "pillo", .stop = frame(10), .tapSets = cushionOpen, .offers = gardenMap});
    // The two papers only unfold.
    level.add(Prop{.scene = "img12", .name = "paper", .stop = frame(2), .locking = Locking::none, .tapSets = recipeUnfolded});
    level.add(Prop{.scene = "img37", .name = "paper", .stop = frame(2), .locking = Locking::none, .tapSets = mapUnfolded});

    // What a full socket opens.
    level.add(Prop{.scene = "img11", .name = "door1", .stop = frame(15), .openWhen = castleBuilt, .offers = recipe});
    level.add(Prop{.scene = "img26", .name = "door6", .stop = frame(15), .openWhen = hits(32, 34), .offers = gateKey});
    level.add(Prop{.scene = "img41", .name = "door11", .stop = frame(15), .openWhen = hits(51, 54), .offers = hiveTool});
    level.add(Prop{.scene = "img33", .name = "rabbit", .stop = frame(10), .openWhen = hits(41, 43), .offers = woodenDuck});

    // Opened once with one item each.
    for (int i = 1; i <= 3; ++i) {
        level.add(Prop{.scene = numbered("img", 19 + i),
                       .name = numbered("fr", i),
                       .stop = frame(15),
                       .openWhen = tinOpen(i),
                       .offers = bees[i - 1]});
        level.add(Prop{.scene = numbered("img", 29 + i),
                       .name = numbered("dragon", i),
                       .stop = frame(40),
                       .openWhen = dragonWound(i),
                       .offers = rabbitParts[i - 1]});
    }
    level.add(Prop{.scene = "img42", .name = "showba", .stop = frame(10), .openWhen = hiveOpen, .offers = smoker});
    level.add(Prop{.scene = "img43", .name = "pap", .stop = frame(28), .openWhen = skepSmoked});
    level.add(Prop{.scene = "img27", .name = "gate1", .stop = frame(20), .openWhen = gateOpen});

    // The honey pots: the dipper stands in a pot until a toy bee wakes it; the pot then hands the dipper back,
    // also when its close-up is shown again, until every pot has had it.
    ReturningTool pots{.tool = dipper, .runBy = bees, .armed = frame(2), .returns = frame(15), .stop = frame(15)};
    for (int pot = 1; pot <= 3; ++pot) {
        pots.targets.push_back({.scene = numbered("img", 22 + pot),
                                .name = numbered("honey", pot),
                                .holds = dipperIn(pot),
                                .triggered = beeIn(pot),
                                .offers = combTiles[pot - 1]});
    }
    level.add(pots);
    for (const ToolTarget& pot : pots.targets) {
        for (Prop& prop : level.scenes[pot.scene].props) {
            if (prop.name != pot.name) continue;
            for (Cue& cue : prop.cues) cue.alsoRestored = true;
        }
    }

    // The front door unlocks and swings in; the kitchen is shown again, and the level ends in the sunlit garden.
    level.add(Prop{.scene = "img45",
                   .name = "edoor",
                   .stop = frame(25),
                   .stages = {{doorUnlocked, frame(20)}},
                   .cues = {{frame(25), {goTo("img1")}}}});
    level.add(ExitAnimation{.scene = "img1", .stop = frame(55)});
}

}  // namespace mg
