#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.arrowsClick = true;
    level.closeClicks = true;

    // The overgrown court before the temple steps.
    level.add(Room{.scene = "img1", .flag = hit(1), .right = "img2", .hotspots = clicks({6, 11, 12, 19, 23, 27, 31, 39})});
    // The fire hall, with the sun wheel over the altar.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .left = "img1",
                   .right = "img3",
                   .hotspots = clicks({16, 18, 21, 22, 29, 32})});
    // The flooded colonnade seen down its length.
    level.add(Room{.scene = "img3", .flag = hit(3), .left = "img2", .right = "img4", .hotspots = clicks({8, 9, 14, 25, 33})});
    // The serpent gate, from the foot of its stair.
    level.add(Room{.scene = "img4", .flag = hit(4), .left = "img3", .hotspots = clicks({15, 34})});
    // The sanctum, where the stone girl stands.
    level.add(Room{.scene = "img5", .flag = hit(5), .down = "img4", .hotspots = clicks({24, 26, 28, 30, 35, 36, 38})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img2", 7, scales[0]},
                                                         {"img2", 10, scales[3]},
                                                         {"img1", 13, goldenCrown},
                                                         {"img1", 17, waterGourd},
                                                         {"img4", 20, nicheKey}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img15", .visit = jaguarFriezeSeen});
    for (int lock = 1; lock <= 4; ++lock) {
        level.add(CloseUp{.scene = numbered("img", 21 + 2 * lock), .visit = sanctumClueSeen(lock)});
    }
    level.add(Readable{scroll, "img37"});
}

}  // namespace mg
