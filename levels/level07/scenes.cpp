#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The mess tent, in the middle of the line of four.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img4",
                   .right = "img3",
                   .hotspots = clicks({9, 16, 23, 24, 33, 41, 44})});
    // The ice cave behind the skull, with the gate out of the glacier.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .down = "img4",
                   .hotspots = clicks({35, 36, 39, 42},
                                      {{.name = "click31", .to = "img32", .goneWhen = itmtaken(25)}})});
    // The drill shed.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .left = "img1",
                   .right = "img5",
                   .hotspots = clicks({6, 12, 25, 26, 34})});
    // The dig face, where the fossil skull stands out of the ice.
    level.add(Room{
        .scene = "img4",
        .flag = hit(4),
        .right = "img1",
        .hotspots = clicks({7, 11, 17, 27, 28, 43},
                           {{.name = "click32", .to = "img31", .openWhen = skullOpen, .beyond = "img2"}}),
        .restores = {when(skullOpen, {hide("skull")})}});
    // The crevasse bridge and the stores beyond it.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .left = "img3",
                   .hotspots = clicks({8, 13, 29, 30, 37, 40},
                                      {{.name = "click21", .to = "img21", .goneWhen = itmtaken(15)}})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img3", 10, drillParts[1]},
                                                         {"img4", 14, drillParts[2]},
                                                         {"img5", 15, blowlamp},
                                                         {"img5", 19, drillParts[6]},
                                                         {"img5", 20, drillParts[7]},
                                                         {"img2", 38, rings[4]}}) {
        level.add(loose);
    }
    level.add(CloseUp{.scene = "img18", .offers = drillParts[5]});
    level.add(CloseUp{.scene = "img32", .offers = crowbar});

    // The star shows its hands only when it is whole, since the hand chest wants all three points in.
    level.add(CloseUp{.scene = "img34", .restores = {when(starWhole, {reveal("starcode")})}});
    level.add(CloseUp{.scene = "img36", .visit = strataSeen});
    level.add(CloseUp{.scene = "img39", .visit = fishSeen});
    level.add(CloseUp{.scene = "img41", .visit = logSeen});
    level.add(CloseUp{.scene = "img44", .hotspots = clicks({41})});
}

}  // namespace mg
