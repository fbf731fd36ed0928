#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The stockade yard by the drum gate out, with the totem and the orchid posts. The gate in the palisade
    // leads on to the longhouse porch once its four discs are set.
    level.add(Room{
        .scene = "img1",
        .flag = hit(1),
        .down = "img2",
        .hotspots =
            clicks({8, 9, 15, 19, 14, 16, 28, 49},
                   {{.name = "click21", .to = "img21", .openWhen = stockadeGateOpen, .beyond = "img3"}})});
    // The storehouse under the rain eaves. Its bamboo gate leads to the rain tank terrace.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .down = "img1",
                   .hotspots = clicks(
                       {7, 13, 17, 18, 20, 29, 34},
                       {{.name = "click23", .to = "img23", .openWhen = bambooGateOpen, .beyond = "img5"}})});
    // The longhouse porch.
    level.add(
        Room{.scene = "img3", .flag = hit(3), .down = "img1", .hotspots = clicks({22, 25, 36, 39, 46})});
    // The drum shrine behind the totem gate.
    level.add(Room{
        .scene = "img4", .flag = hit(4), .down = "img5", .hotspots = clicks({40, 43, 44, 47, 48, 50, 51})});
    // The rain tank terrace, with the totem gate.
    level.add(
        Room{.scene = "img5", .flag = hit(5), .down = "img2", .hotspots = clicks({26, 27, 35, 37, 42, 45})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img1", 6, bananas},
                                                         {"img1", 10, frogPeg},
                                                         {"img2", 11, snakePeg},
                                                         {"img2", 12, jaguarPeg},
                                                         {"img3", 24, drumstick},
                                                         {"img3", 30, hooks[0]},
                                                         {"img3", 31, hooks[1]},
                                                         {"img5", 32, hooks[2]},
                                                         {"img5", 33, hooks[3]},
                                                         {"img4", 41, pestle}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img25", .visit = switchMapSeen});
    level.add(CloseUp{.scene = "img48", .visit = trailSeen});

    // The pyre shows the logs the player carries.
    Effects logs;
    for (int log = 1; log <= 3; ++log) {
        const std::string name = numbered("wod", log);
        logs.push_back(hide(name));
        logs.push_back(when(itmtaken(pyreLogs[log - 1].number), {reveal(name)}));
    }
    level.add(CloseUp{.scene = "img38", .restores = logs});
    // Each orchid keeps its peg, and in flower shows its panel's code once it has its peg too.
    for (int orchid = 1; orchid <= 4; ++orchid) {
        level.add(CloseUp{.scene = numbered("img", 11 + 2 * orchid),
                          .restores = {when(orchidPegged(orchid), {show(numbered("p", orchid))}),
                                       when({orchidWatered(orchid), orchidPegged(orchid)},
                                            {reveal(numbered("bloom", orchid))})}});
    }
}

}  // namespace mg
