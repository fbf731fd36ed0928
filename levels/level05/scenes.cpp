#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The graveyard's landing is the hub: the bone walk lies to its left, the chapel ruin to its right and
    // the pump yard below. The crypt island lies behind the cemetery gate, which opens in its close-up.
    level.add(
        Room{.scene = "img1",
             .flag = hit(1),
             .left = "img2",
             .right = "img3",
             .down = "img4",
             .hotspots = clicks({9, 12, 15, 31, 33, 39, 50},
                                {{.name = "click35", .to = "img35", .openWhen = gateOpen, .beyond = "img5"}}),
             .restores = {when(gateOpen, {show("img35.gate1", frame(20))})}});
    // The bone walk, under the lantern posts.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .right = "img1",
                   .hotspots = clicks({14, 18, 21, 22, 23, 24, 25, 26, 27, 34, 36, 44, 48})});
    // The chapel ruin.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .left = "img1",
                   .hotspots = clicks({7, 11, 13, 16, 20, 29, 30, 45})});
    // The pump yard, down at the water.
    level.add(Room{.scene = "img4", .flag = hit(4), .down = "img1", .hotspots = clicks({8, 10, 17, 28, 46})});
    // The crypt island, with the great tomb. Its only way back is down the jetty.
    level.add(
        Room{.scene = "img5", .flag = hit(5), .down = "img1", .hotspots = clicks({37, 38, 40, 47, 49})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img1", 6, crowbar},
                                                         {"img1", 19, beetle},
                                                         {"img4", 51, waterJug},
                                                         {"img5", 41, coal[0]},
                                                         {"img5", 42, coal[1]},
                                                         {"img5", 43, coal[2]}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img8", .visit = clockGravesSeen});
    level.add(CloseUp{.scene = "img11", .visit = boneChimeSeen});
    level.add(CloseUp{.scene = "img36", .visit = candleGravesSeen});
    level.add(CloseUp{.scene = "img38", .visit = crossSeen});
}

}  // namespace mg
