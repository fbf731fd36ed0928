#include "names.h"

namespace mg {

void addScenes(Rules& level) {
    // The painter's hall, under the first dome: the star-locked door, the guardian's face and the first gate.
    level.add(Room{.scene = "img1",
                   .flag = hallShown,
                   .hotspots = clicks({4, 5, 6, 9, 10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 34})});
    // The dome gallery beyond the first gate, with its telescopes and the guardian statue.
    level.add(Room{.scene = "img2",
                   .flag = galleryShown,
                   .down = "img1",
                   .hotspots = clicks({19, 22, 23, 24, 25, 26, 27, 29, 31, 35, 38, 40, 41, 45, 46, 48, 49}),
                   .restores = {when(secondGateOpen, {show("star1")})}});
    // The orrery loft at the top of the tower.
    level.add(Room{.scene = "img3",
                   .flag = loftShown,
                   .down = "img2",
                   .hotspots = clicks({33, 36, 37, 39, 42, 43, 44, 47})});

    for (const LooseItem& loose : std::vector<LooseItem>{
             {"img1", 7, pigmentPot}, {"img1", 8, starChisel}, {"img3", 30, brush}, {"img3", 50, colourBoard}}) {
        level.add(loose);
    }

    // The clues that are read by looking at them.
    for (const auto& [scene, seen] : std::vector<std::pair<const char*, Flag>>{{"img5", starChartSeen},
                                                                              {"img16", moonPlateSeen},
                                                                              {"img21", constellationSeen},
                                                                              {"img39", orreryNoteSeen},
                                                                              {"img41", tideTableSeen}}) {
        level.add(CloseUp{.scene = scene, .visit = seen});
    }

    level.add(Readable{pigmentPot, "img13"});
    level.add(Readable{starScroll, "img28"});
    level.add(Readable{colourBoard, "img32"});
    // The pot and the painting are given up once emptied.
    level.add(WorldItem{.item = easelKey, .onTaken = {spend(pigmentPot)}});
    level.add(WorldItem{.item = sketchKey, .onTaken = {spend(colourBoard)}});

    // The painting shows each colour that has been brushed on.
    Effects colours;
    int colour = 1;
    for (const char* part : {"ye", "r", "be", "g", "p"}) {
        colours.push_back(when(colourIn(colour++), {reveal(part)}, {hide(part)}));
    }
    level.add(CloseUp{.scene = "img32", .restores = colours});
}

}  // namespace mg
