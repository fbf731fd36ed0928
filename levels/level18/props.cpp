#include "names.h"
#include "runtime/openers.h"

namespace mg {

void addProps(Rules& level) {
    // What opens on a tap and holds one thing: the loose stones, the bowl and the jar.
    std::vector<ClickPropRow> lifted;
    const std::vector<std::string> stoneScenes{"img6", "img7", "img8", "img9", "img10", "img11"};
    for (int stone = 1; stone <= 6; ++stone) {
        lifted.push_back(
            {stoneScenes[stone - 1], numbered("stone", stone), frame(15), stoneLifted(stone), side(stone)});
    }
    lifted.push_back({"img14", "stone7", frame(15), stoneLifted(7), clapper});
    lifted.push_back({"img27", "bowl", frame(15), bowlLifted, herbal});
    lifted.push_back({"img30", "juke", frame(15), jarUncorked, jarKey});
    addClickProps(level, lifted);
    // The herbal, opened at the page of its pressed flowers.
    level.add(Prop{.scene = "img28", .name = "paper", .stop = frame(2), .locking = Locking::none, .tapSets = herbalRead});

    // The torn sheet, once whole, is read with a tap.
    level.add(Prop{.scene = "img12", .name = "paper", .stop = frame(2), .locking = Locking::none, .openWhen = ruleSheetJoined});
    level.add(Tap{.scene = "img12",
                  .object = "paper",
                  .needs = {allPiecesLaid, !ruleSheetJoined},
                  .effects = {set(ruleSheetJoined), show("paper", frame(2))}});

    // What opens on a drop.
    addOpeners(level, {{"img15", "bell", frame(10), bellRung, {}},
                       {"img31", "door9", frame(20), wellLidOpen, {}},
                       {"img18", "wood", frame(20), logSplit, woodSeal},
                       {"img19", "door4", frame(15), hits(24, 26), gateKey}});
    for (int fruit = 1; fruit <= 3; ++fruit) {
        level.add(Prop{.scene = numbered("img", 32 + fruit),
                       .name = numbered("fruit", fruit),
                       .stop = frame(10),
                       .openWhen = fruitCut(fruit),
                       .offers = {half(fruit, 1), half(fruit, 2)}});
    }
    for (int n = 1; n <= 6; ++n) {
        level.add(Prop{.scene = "img36",
                       .name = numbered("anim", n),
                       .stop = frame(10),
                       .openWhen = halfPressed(n),
                       .offers = phials[n - 1]});
    }

    // The glass is set down at 13 and filled by 30.
    level.add(Prop{.scene = "img25",
                   .name = "glass",
                   .stop = frame(30),
                   .rests = {frame(13)},
                   .openWhen = glassFull,
                   .stages = {{glassHalfFull, frame(13)}}});

    // The manuscript rests after each of its six lines.
    Prop papers{.scene = "img37", .name = "papers", .stop = frame(31), .locking = Locking::none, .openWhen = lineShown(6)};
    for (int line = 1; line <= 5; ++line) {
        papers.rests.push_back(frame(5 * line + 1));
        papers.stages.push_back({lineShown(line), frame(5 * line + 1)});
    }
    level.add(papers);

    // The garden gate, which once open lets the court's door lead straight through.
    level.add(Prop{.scene = "img20",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = gateOpen,
                   .inner = Hotspot{.name = "click4", .to = "img4"}});

    // The great door swings open, and the way out follows.
    level.add(Prop{.scene = "img4", .name = "edoor", .stop = frame(30), .cues = {{frame(30), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img4", .stop = frame(50)});
}

}  // namespace mg
