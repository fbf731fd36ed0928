/*
 * Lays out the first level: its five rooms, the items that lie loose in them, and three close-ups
 * with changes of their own. The links between rooms are not mirror images: img1 and img3 each
 * reach the other by down. Where a view changes, restores rebuilds it from flags that are already
 * set, while begins makes the change during play. The flags tested here are also set by items.cpp
 * and props.cpp, so a renamed picture or flag has to change in all of them.
 */
#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The gate hall. The level ends here, once the gate has opened in its close-up.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img5",
                   .right = "img2",
                   .down = "img3",
                   .hotspots = clicks({7, 9, 15, 30, 36, 48}),
                   .restores = {when(gateOpen, {show("img48.edoor", frame(45))})},
                   .begins = {when(gateOpen, {play("eanim")})}});
    // The sea wall.
    level.add(Room{.scene = "img2", .flag = hit(2), .left = "img1", .hotspots = clicks({12, 17, 21, 28})});
    // The undercroft, with the stair.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .up = "img4",
                   .down = "img1",
                   .hotspots = clicks({11, 20, 26, 27, 29, 34})});
    // The drum loft.
    level.add(Room{.scene = "img4",
                   .flag = hit(4),
                   .down = "img3",
                   .hotspots = clicks({8, 14, 18, 23, 24, 25, 33, 46})});
    // The tide grotto.
    level.add(Room{.scene = "img5", .flag = hit(5), .right = "img1", .hotspots = clicks({13, 16, 19, 35})});

    // Each entry is a room, a number and an item. None of these numbers appears in the clicks
    // lists above, so loose items and hotspots stay apart. The ten tiles, side(24) to side(33),
    // lie two to a room.
    for (const LooseItem& loose : std::vector<LooseItem>{{"img5", 6, axe},
                                                         {"img5", 22, firebrand},
                                                         {"img1", 38, side(24)},
                                                         {"img2", 39, side(25)},
                                                         {"img2", 40, side(26)},
                                                         {"img3", 41, side(27)},
                                                         {"img3", 42, side(28)},
                                                         {"img4", 43, side(29)},
                                                         {"img4", 44, side(30)},
                                                         {"img5", 45, side(31)},
                                                         {"img5", 32, side(32)},
                                                         {"img1", 47, side(33)}}) {
        level.add(loose);
    }

    // The pennants fly at their heights once the sea wall has been seen from near, and the room's copy follows.
    level.add(CloseUp{.scene = "img12",
                      .visit = bannerSeen,
                      .restores = {when(bannerSeen, {reveal("hoisted"), hide("furled")})},
                      .begins = {reveal("hoisted"), hide("furled")}});
    // The lock in img15 needs muralSeen, so the player has to visit this close-up before solving
    // it.
    level.add(CloseUp{.scene = "img14",
                      .visit = muralSeen,
                      .restores = {when(muralSeen, {reveal("creatures")})},
                      .begins = {reveal("creatures")}});
    // This close-up has no visit flag. The tile sockets complete allTilesIn and a tap on the
    // chart's paper sets chartRead, so its view is rebuilt from those two.
    level.add(CloseUp{.scene = "img46",
                      .restores = {when(allTilesIn, {hide("btnhit")}), when(chartRead, {reveal("goals")})}});
}

}  // namespace mg
