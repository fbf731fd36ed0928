#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The quay court, seen from the harbour wall: the whitewashed houses, the well head and the gate inland.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .hotspots = clicks({4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 43, 23, 31, 32})});
    // The dye works, where the vats stand in the open and the cloth hangs to dry.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .down = "img1",
                   .hotspots = clicks({21, 22, 24, 25, 26, 27, 28, 29, 33, 35, 37, 39, 41})});
    // The roof terrace over the sea, with the sea gate.
    level.add(Room{.scene = "img3", .flag = hit(3), .down = "img2", .hotspots = clicks({30, 34, 36, 38})});

    // The clues, each a thing looked at.
    level.add(CloseUp{.scene = "img12", .visit = tilesSeen});
    level.add(CloseUp{.scene = "img20", .visit = skeinsSeen});
    level.add(CloseUp{.scene = "img23", .visit = kilnsSeen});
    level.add(CloseUp{.scene = "img35", .visit = sailsSeen});
    level.add(CloseUp{.scene = "img37", .visit = flagsSeen});

    // What is carried and read: the tally, the cloth bundle, the tin box and the chart.
    level.add(Readable{tally, "img9"});
    level.add(Readable{clothBundle, "img42"});
    level.add(Readable{tinBox, "img44"});
    level.add(Readable{chart, "img40"});
}

}  // namespace mg
