#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.arrowsClick = true;
    level.closeClicks = true;

    // The antechamber: the sealed door of gold plaques stands in the passage to the hall of pillars.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .right = "img2",
                   .hotspots = clicks({6, 7, 12, 18, 20, 24},
                                      {{.name = "click4", .to = "img4", .clicks = true},
                                       {.name = "click11", .to = "img11", .goneWhen = sealComplete}})});
    // The treasury stair, down to the burial chamber behind the pigment door.
    level.add(Room{.scene = "img2",
                   .flag = hit(2),
                   .left = "img1",
                   .hotspots = clicks({9, 19, 25, 38},
                                      {{.name = "click3", .to = "img3", .clicks = true},
                                       {.name = "click32", .to = "img32", .goneWhen = numSolved}})});
    // The burial chamber, with the king's sarcophagus between the two fire bowls.
    level.add(Room{.scene = "img3", .flag = hit(3), .down = "img2", .hotspots = clicks({34, 39, 40, 41})});
    // The hall of pillars.
    level.add(Room{.scene = "img4",
                   .flag = hit(4),
                   .right = "img5",
                   .down = "img1",
                   .hotspots = clicks({13, 16, 21, 23, 26, 37})});
    // The workshop gallery, where the jewels were cut.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .left = "img4",
                   .hotspots = clicks({15, 27, 28, 29, 30, 31, 43})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img1", 8, plaques[2]},
                                                         {"img2", 10, plaques[4]},
                                                         {"img1", 14, starKey},
                                                         {"img4", 17, sickle},
                                                         {"img5", 33, chisel},
                                                         {"img3", 35, rings[1]},
                                                         {"img3", 36, boxKey}}) {
        level.add(loose);
    }
    // Items that lie there on every visit, even behind what still shuts them in.
    level.add(CloseUp{.scene = "img6", .offers = plaques[0]});
    level.add(CloseUp{.scene = "img7", .offers = plaques[1]});
    level.add(CloseUp{.scene = "img9", .offers = plaques[3]});
    level.add(CloseUp{.scene = "img23", .offers = malachitePigment});
    level.add(CloseUp{.scene = "img27", .offers = carnelianPigment});

    // The clues, each a scene looked at.
    level.add(CloseUp{.scene = "img12", .visit = buttClueSeen});
    level.add(CloseUp{.scene = "img20",
                      .visit = knifeClueSeen,
                      .begins = {when(!knifeSolved, {play("six"), play("four")})}});
    level.add(CloseUp{.scene = "img22", .visit = colClueRead});
    level.add(CloseUp{.scene = "img24", .visit = noClueSeen});
    level.add(CloseUp{.scene = "img42", .visit = numberClueRead});
}

}  // namespace mg
