#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The door hall, with the rune stone by the window.
    level.add(Room{.scene = "img1", .flag = hit(1), .right = "img2", .hotspots = clicks({6, 10, 16, 21, 27, 28})});
    // The long hall down its length, the mead table in its middle.
    level.add(
        Room{.scene = "img2", .flag = hit(2), .left = "img1", .right = "img3", .hotspots = clicks({11, 17, 19, 25, 34, 36})});
    // The sleeping loft, seen from the top of its ladder.
    level.add(Room{.scene = "img3",
                   .flag = hit(3),
                   .left = "img2",
                   .right = "img4",
                   .hotspots = clicks({8, 13, 32, 33})});
    // The gable end: the great door out, the fire pit of four braziers before it.
    level.add(
        Room{.scene = "img4", .flag = hit(4), .left = "img3", .right = "img5", .hotspots = clicks({7, 12, 20, 23, 37})});
    // The smithy corner: the forge, its bellows, the axes on the wall.
    level.add(Room{.scene = "img5", .flag = hit(5), .left = "img4", .hotspots = clicks({9, 15, 22, 24, 38, 39})});

    for (const LooseItem& loose : std::vector<LooseItem>{{"img3", 14, tablets[1]},
                                                         {"img5", 29, honeyJar},
                                                         {"img4", 30, aleJug},
                                                         {"img3", 31, herbSprig}}) {
        level.add(loose);
    }

    for (int rune = 1; rune <= 4; ++rune) {
        level.add(CloseUp{.scene = numbered("img", 5 + rune), .visit = runeSeen(rune)});
    }
    level.add(CloseUp{.scene = "img20", .visit = loomSeen});

    // Each tablet read shows its own candle of the tally.
    Effects candles;
    for (int candle = 1; candle <= 4; ++candle) {
        const std::string name = numbered("f", candle);
        candles.push_back(hide(name));
        candles.push_back(when(itmtaken(tablets[candle - 1].number), {reveal(name)}));
    }
    level.add(CloseUp{.scene = "img18", .restores = candles});
}

}  // namespace mg
