#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    level.ambience = true;

    // The four rooms lie in a row, img2 img1 img3 img4; the high ledge, img5, hangs off the gatehouse.
    // The gatehouse ledge. The upper gate is seen from here, and once open it leads straight up.
    level.add(Room{.scene = "img1",
                   .flag = hit(1),
                   .left = "img2",
                   .right = "img3",
                   .hotspots = clicks({11, 12, 16, 21, 30},
                                      {{.name = "click29", .to = "img29", .openWhen = gateOpen, .beyond = "img5"}})});
    // The mews, cut into the cliff.
    level.add(Room{
        .scene = "img2", .flag = hit(2), .right = "img1", .hotspots = clicks({14, 15, 17, 22, 39})});
    // The star court.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .left = "img1",
                   .right = "img4",
                   .hotspots = clicks({19, 20, 25, 27, 31, 34, 41})});
    // The fletchers' loft.
    level.add(Room{
        .scene = "img4", .flag = hit(4), .left = "img3", .hotspots = clicks({13, 18, 24, 26, 28, 35, 46})});
    // The high ledge, with the door of feathers. Its only way back is down.
    level.add(Room{.scene = "img5",
                   .flag = hit(5),
                   .down = "img1",
                   .hotspots = clicks({32, 33, 36, 37, 42, 44, 45})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img1", 6, scarabs[0]},
                                                         {"img2", 7, scarabs[1]},
                                                         {"img3", 8, scarabs[2]},
                                                         {"img4", 9, scarabs[3]},
                                                         {"img5", 40, meat}}) {
        level.add(loose);
    }

    level.add(CloseUp{.scene = "img12", .visit = perchesSeen});
    // The opened gate stands open, in the room and in its own close-up.
    level.add(CloseUp{.scene = "img29", .restores = {when(gateOpen, {show("gate1", frame(20))})}});
    // Only the scarabs that have been found lie in the hand.
    for (int scarab = 1; scarab <= 4; ++scarab) {
        level.add(CloseUp{.scene = "img10",
                          .restores = {when(itmtaken(scarab), {reveal(numbered("puchi", scarab))})}});
    }
}

}  // namespace mg
