#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The compass box, set from the star chart's four bearings.
        {"img6", "door2", "bol", {5, 2, 3, 4}, starChartSeen, compassBoxOpen, bluePowder, {}, {"img5"}},
        // The sextant case, whose three arcs the easel's sketch gives.
        {"img15", "door4", "aol", {7, 9, 6}, easelOpen, sextantOpen, leftEye, {}, {"img14"}},
        // The hourglass cabinet, read from the moon plate.
        {"img17", "door5", "dol", {3, 5, 4, 6}, moonPlateSeen, hourglassOpen, rightEye, {}, {"img16"}},
        // The star door of twenty-five lamps, each lit dim or bright as the constellation shows.
        {"img22", "door8", "col", {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1},
         constellationSeen, starDoorOpen, lensTool, {}, {"img21"}},
        // The celestial globe, read from the four telescopes once each is set on its star.
        {"img27", "door9", "gol", {3, 4, 6, 2}, allTelescopesAimed, globeOpen, starScroll, {},
         {"img23", "img24", "img25", "img26"}},
        // The planet lock, written on the star scroll.
        {"img29", "door10", "hol", {8, 7, 6, 5, 2, 3, 4}, scrollRead, planetLockOpen, planetKey, starScroll, {"img28"}},
        // The lantern case, drawn in the painter's sketch.
        {"img38", "door11", "vol", {6, 5, 2, 7, 4}, sketchOpen, lanternLockOpen, constellationTiles[0], {}, {"img37"}},
        // The bell case, from the orrery's note.
        {"img40", "door12", "rol", {9, 4, 10, 8, 6}, orreryNoteSeen, bellLockOpen, constellationTiles[1], {}, {"img39"}},
        // The tide clock, from the tide table.
        {"img42", "door13", "sol", {6, 10, 8, 9, 4, 5, 3, 8, 3}, tideTableSeen, clockLockOpen, constellationTiles[2], {},
         {"img41"}},
        // The last lock: two hands, as the sundial's shadow falls.
        {"img48", "door15", "wol", {6, 4}, sunDiscSet, finalLockOpen, starKey, {}, {"img47"}}};
    addDialLocks(level, locks);
    // Eighteen star cards.
    level.add(Puzzle{.scene = "img4", .prop = "door1", .mechanism = memoryPairs(9), .sets = cardsMatched, .offers = silverRod});
}

}  // namespace mg
