#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The garden court, seen from the cloister roof: the citrus trees, the fountain and the gate to the scriptorium.
    level.add(Room{.scene = "img1",
                   .flag = courtShown,
                   .left = "img2",
                   .right = "img3",
                   .hotspots = clicks({6, 7, 8, 14, 16, 31, 38},
                                      {{.name = "click20", .to = "img20", .openWhen = gateOpen, .beyond = "img4"}})});
    // The press room, with its great screw press.
    level.add(Room{.scene = "img2", .flag = pressRoomShown, .right = "img1", .hotspots = clicks({9, 10, 13, 19, 29})});
    // The bell walk, a cloister arcade running off towards its bell.
    level.add(Room{.scene = "img3", .flag = bellWalkShown, .left = "img1", .hotspots = clicks({11, 15, 18, 17})});
    // The scriptorium behind the gate, with the stair up to the loggia.
    level.add(Room{.scene = "img4",
                   .flag = scriptoriumShown,
                   .down = "img1",
                   .hotspots = clicks({23, 26, 27, 37}, {{.name = "click5", .to = "img5"}})});
    // The loggia over the garden, where the fruit is dried and pressed.
    level.add(Room{.scene = "img5", .flag = loggiaShown, .down = "img4", .hotspots = clicks({21, 22, 25, 30, 32, 36})});

    level.add(LooseItem{"img4", 24, waterJug});
    // The sundial's shadow is the clue of the lectern; seeing it is enough.
    level.add(CloseUp{.scene = "img22", .visit = sundialSeen});
}

}  // namespace mg
