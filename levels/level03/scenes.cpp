#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The nesting hall. The phoenix gate in its close-up opens onto the crater rim.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img2",
                   .right = "img3",
                   .hotspots = clicks(
                       {6, 12, 13, 37, 40},
                       {{.name = "click19", .to = "img19", .openWhen = phoenixGateOpen, .beyond = "img5"}})});
    // The rookery gallery, with the great nest.
    level.add(
        Room{.scene = "img2", .flag = hit(2), .right = "img1", .hotspots = clicks({9, 11, 14, 17, 18, 30})});
    // The owl court. The stone owl opens onto the sanctum inside the cone.
    level.add(Room{
        .scene = "img3",
        .flag = hit(3),
        .left = "img1",
        .hotspots = clicks({7, 8, 10, 15},
                           {{.name = "click31", .to = "img31", .openWhen = owlGateOpen, .beyond = "img4"}})});
    // The sanctum, left only by the stair up to the owl court. The level ends here.
    level.add(
        Room{.scene = "img4", .flag = hit(4), .up = "img3", .hotspots = clicks({33, 36, 38, 39, 41, 43})});
    // The crater rim.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .down = "img1",
                   .hotspots = clicks({22, 23, 25, 26, 27, 28, 29, 34, 35, 42})});

    for (const LooseItem& loose :
         std::vector<LooseItem>{{"img1", 16, boneScoop}, {"img1", 20, letter}, {"img4", 32, coins[0]}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img10", .visit = flightMuralSeen});
    level.add(CloseUp{.scene = "img13", .visit = flockFriezeSeen});
    // The vanes' reward lies out of reach until they are set; the room's copy shows it too.
    level.add(CloseUp{.scene = "img11", .restores = {when(vanesSet, {reveal("itm4"), offer(figs)})}});
    level.add(CloseUp{.scene = "img25", .restores = {when(scrollRead, {reveal("goals")})}});
}

}  // namespace mg
