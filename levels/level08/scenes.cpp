#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The balloon comes down through the clouds and lands in the garden.
    level.add(Intro{.stop = frame(90), .then = "img2"});

    // The fountain lawn, where the balloon came down, with the wicket to the giant's grove.
    level.add(Room{.scene = "img2",
                   .flag = hit(1),
                   .left = "img4",
                   .right = "img3",
                   .hotspots = clicks({7, 15, 26, 31})});
    // The frog pond, with the steps up to the high terrace.
    level.add(Room{.scene = "img3",
                   .flag = hit(2),
                   .left = "img2",
                   .hotspots = clicks({8, 13, 16, 18, 21, 22, 27})});
    // The colonnade at the garden's edge.
    level.add(Room{.scene = "img4",
                   .flag = hit(3),
                   .right = "img2",
                   .hotspots = clicks({11, 12, 14, 23, 28, 30, 38})});
    // The moss giant's grove, behind the wicket.
    level.add(
        Room{.scene = "img5", .flag = hit(4), .down = "img2", .hotspots = clicks({25, 29, 33, 40})});
    // The high terrace, where the heron waits.
    level.add(Room{.scene = "img6", .flag = hit(5), .down = "img3", .hotspots = clicks({34, 37, 39})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img3", 9, sunNote},
                                                         {"img5", 17, chisel},
                                                         {"img5", 19, shards[1]},
                                                         {"img5", 20, shards[2]},
                                                         {"img6", 35, offerings[1]},
                                                         {"img6", 36, offerings[2]}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img10", .visit = sunNoteRead});
    level.add(CloseUp{.scene = "img38", .visit = sundialSeen});
    // The mosaic's pattern is shown beside it only once the wreath door has shown the whole picture.
    level.add(CloseUp{.scene = "img30", .restores = {when(wreathDoorOpen, {reveal("goalpic")})}});
    // What the giant has been given stays on its carved place before him.
    Effects gifts;
    for (int offering = 0; offering < 5; ++offering) {
        gifts.push_back(when(hit(firstOffering.number + offering), {show(numbered("ung.gift", offering + 1))}));
    }
    level.add(CloseUp{.scene = "img40", .restores = gifts});
}

}  // namespace mg
