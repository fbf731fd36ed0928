#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The great cabin, with its divans, the figurehead and the mosaic table.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img3",
                   .right = "img2",
                   .hotspots = clicks({20, 22, 28, 29, 43, 23}, {{.name = "rase", .to = "img39"}}),
                   // Both eyes in, the figurehead lowers its wings from the stern locker's niche.
                   .restores = {when(bothEyesIn, {hide("wh")})}});
    // The stern gallery over the night sea.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .left = "img1",
                   .hotspots = clicks({5, 8, 9, 13, 19, 21, 24, 25, 27, 30, 33, 36, 37, 41})});
    // The quarterdeck, with the helm and the gangway door.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .right = "img1",
                   .hotspots = clicks({4, 7, 16, 17, 26, 31, 32, 35, 38})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img1", 6, wick},
                                                         {"img1", 12, pearls[0]},
                                                         {"img1", 14, pearls[2]},
                                                         {"img1", 40, sternKey},
                                                         {"img3", 10, spicePot},
                                                         {"img3", 15, pearls[3]}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img20", .visit = starMapSeen});
    level.add(CloseUp{.scene = "img39", .restores = {when(bothEyesIn, {hide("ras")})}});
    level.add(CloseUp{.scene = "img21", .restores = {when(starLidOpen, {show("star")})}});
    // The eyes lie in the case behind a curtain, out of sight until the dials are set.
    level.add(CloseUp{.scene = "img38",
                      .offers = eyes,
                      .restores = {hide("itm30"), hide("itm31"),
                                   when(eyeCaseOpen, {reveal("itm30"), reveal("itm31"), hide("veil")})}});
    level.add(CloseUp{.scene = "img23",
                      .restores = {when(tilesSolved,
                                        {hide("q1"), hide("q2"), hide("q3"), hide("q4"), hide("q5"), hide("q6"),
                                         hide("q7"), hide("q8"), hide("q9"), hide("q10")})}});
}

}  // namespace mg
