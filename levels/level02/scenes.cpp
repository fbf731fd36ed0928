#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The courtyard at noon, round the lotus basin.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .right = "img2",
                   .hotspots = clicks({6, 8, 12, 14, 19, 41, 30, 34, 36})});
    // The tea room, under the ring of scarabs.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .left = "img1",
                   .right = "img3",
                   .hotspots = clicks({10, 18, 23, 24, 25, 31, 37})});
    // The hall of the cobra door. The back gate is the only way on to the yard.
    level.add(Room{
        .scene = "img3", .flag = hit(3), .left = "img2", .hotspots = clicks({9, 11, 13, 20, 21, 26, 38})});
    // Inside the charmer's tent, which only its flap leads into.
    level.add(Room{.scene = "img4", .flag = hit(4), .left = "img5", .hotspots = clicks({28, 29, 32, 39})});
    // The back yard, under the dunes.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .left = "img3",
                   .hotspots = clicks({33, 35, 40}, {{.name = "click4", .to = "img4"}})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img3", 7, hammer},
                                                         {"img1", 15, scarabs[7]},
                                                         {"img2", 16, scarabs[8]},
                                                         {"img3", 17, scarabs[9]}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img20", .visit = teaShelfSeen});
    level.add(CloseUp{.scene = "img24", .visit = basketsSeen});
    level.add(CloseUp{.scene = "img29", .visit = clocksSeen});
    level.add(CloseUp{.scene = "img32", .visit = trailSeen});
    level.add(CloseUp{.scene = "img41", .visit = tileStripSeen});
}

}  // namespace mg
