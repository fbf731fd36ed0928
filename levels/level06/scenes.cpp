/*
 * Registers one level's rooms, loose items and close-ups in the rules object that the caller
 * passes in. Left and right links join four rooms in a line, img4, img3, img1, img2, and each link
 * has its opposite in the neighbouring room. The fifth, img5, has only a way down to img1. Links
 * go by scene name, so a renamed scene must change in every room that points to it.
 */
#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The midway, with the fortune-teller's tent, whose gate is the only way to the backlot.
    level.add(Room{.scene = "img1",
                   .flag = atMidway,
                   .left = "img3",
                   .right = "img2",
                   .hotspots = clicks({8, 23, 31, 32})});
    // The carousel.
    level.add(Room{.scene = "img2",
                   .flag = atCarousel,
                   .left = "img1",
                   .hotspots = clicks({6, 10, 12, 20, 28, 40, 45})});
    // The wagon yard.
    level.add(Room{.scene = "img3",
                   .flag = atWagons,
                   .left = "img4",
                   .right = "img1",
                   .hotspots = clicks({9, 13, 15, 16, 18, 41, 46})});
    // The fireworks stand.
    level.add(
        Room{.scene = "img4", .flag = atFireworks, .right = "img3", .hotspots = clicks({7, 11, 27, 39, 44})});
    // The backlot, where the crystal ball waits.
    level.add(
        Room{.scene = "img5", .flag = atBacklot, .down = "img1", .hotspots = clicks({21, 24, 38, 42, 43})});

    // Each row gives a scene, a number and an item. None of these numbers is in a click list
    // above, so check both places before choosing a new one. Indexes count from zero: the bulbs
    // lie one to a room, so bulbs[2] is in img3 with number 35.
    for (const LooseItem& loose : std::vector<LooseItem>{{"img2", 17, knobs[1]},
                                                         {"img5", 19, matches},
                                                         {"img3", 22, oilLamp},
                                                         {"img5", 25, knobs[5]},
                                                         {"img5", 26, knobs[6]},
                                                         {"img5", 29, ticket},
                                                         {"img1", 33, bulbs[0]},
                                                         {"img2", 34, bulbs[1]},
                                                         {"img3", 35, bulbs[2]},
                                                         {"img4", 36, bulbs[3]},
                                                         {"img5", 37, bulbs[4]}}) {
        level.add(loose);
    }

    // Each close-up has a visit flag of its own; sharing one would make two scenes impossible to
    // tell apart.
    level.add(CloseUp{.scene = "img7", .visit = posterSeen});
    level.add(CloseUp{.scene = "img10", .visit = organRollSeen});
    level.add(CloseUp{.scene = "img31", .visit = vaneSeen});
    level.add(CloseUp{.scene = "img40", .visit = leftBannerSeen});
    level.add(CloseUp{.scene = "img41", .visit = rightBannerSeen});
    level.add(CloseUp{.scene = "img43", .visit = wagonPanelSeen});
    level.add(CloseUp{.scene = "img44", .visit = shutterSeen});
}

}  // namespace mg
