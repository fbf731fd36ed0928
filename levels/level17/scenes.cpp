#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.startView = "img3";

    // The kitchen by the front door: the range, the dresser, the honey shelf.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img3",
                   .hotspots = clicks({6, 8, 11, 15, 16, 25, 34, 41, 45}),
                   .begins = {when(doorUnlocked, {play("eanim")})}});
    // The nursery under the eaves, where the toy dragons sleep.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .right = "img3",
                   .hotspots = clicks({7, 13, 24, 26, 39},
                                      {{.name = "click30", .to = "img30", .goneWhen = itmtaken(20)},
                                       {.name = "click31", .to = "img31", .goneWhen = itmtaken(21)},
                                       {.name = "click32", .to = "img32", .goneWhen = itmtaken(22)}})});
    // The parlour, full of toys, with the garden gate beyond the window seat.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .left = "img2",
                   .right = "img1",
                   .hotspots = clicks({9, 10, 14, 17, 19, 23, 33},
                                      {{.name = "click27", .to = "img27", .openWhen = gateOpen, .beyond = "img4"}})});
    // The garden path, between the borders, down to the apiary.
    level.add(Room{.scene = "img4",
                   .flag = hit(4),
                   .down = "img3",
                   .hotspots = clicks({28, 35, 40, 42, 44}, {{.name = "click5", .to = "img5"}})});
    // The apiary under the apple tree.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .down = "img4",
                   .hotspots = clicks({36, 38, 43}, {{.name = "click29s", .to = "img29"}})});

    level.add(LooseItem{"img3", 18, tin3});

    // The clues, each a thing looked at.
    for (const auto& [scene, flag] : std::vector<std::pair<const char*, Flag>>{
             {"img14", clockSeen}, {"img16", windowSeen}, {"img28", sundialSeen}, {"img34", quiltSeen}, {"img39", kiteSeen}}) {
        level.add(CloseUp{.scene = scene, .visit = flag});
    }
}

}  // namespace mg
