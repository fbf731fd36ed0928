// The Star-Painter's Observatory: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The three rooms: the painter's hall, the dome gallery, the orrery loft.
constexpr Flag hallShown = hit(1);
constexpr Flag galleryShown = hit(2);
constexpr Flag loftShown = hit(3);

constexpr Flag cardsMatched = hit(4);
constexpr Flag starChartSeen = hit(5);
constexpr Flag compassBoxOpen = hit(6);
/// The three star-shutters that the star-chisel prises open, one after another.
inline const Condition shuttersOpen = hits(7, 9);
// Shutters count from 1: shutter 3 gives 6 + 3 = 9, the last flag of the range above, which
// decides when the chisel is spent.
constexpr Flag shutterOpen(int shutter) {
    return hit(6 + shutter);
}
// Must match the lens case's sockets, which number their flags from hit(10) without using this
// name.
inline const Condition lensesIn = hits(10, 12);
// Stages 1 to 3 give flags 13 to 15. Each later ingredient needs the stage before it, and the pot
// counts as open on stage 3.
constexpr Flag potStage(int stage) {
    return hit(12 + stage);
}
constexpr Flag easelOpen = hit(16);
constexpr Flag sextantOpen = hit(17);
constexpr Flag moonPlateSeen = hit(18);
constexpr Flag hourglassOpen = hit(19);
inline const Condition eyesIn = hits(20, 21);
constexpr Flag firstGateOpen = hit(22);
constexpr Flag cabinetOpen = hit(23);
constexpr Flag astrolabeOpen = hit(24);
constexpr Flag guardianOpen = hit(25);
constexpr Flag constellationSeen = hit(26);
constexpr Flag starDoorOpen = hit(27);
// Scopes 1 to 4 give flags 28 to 31; a fifth would collide with globeOpen at 32.
constexpr Flag telescopeHolds(int scope) {
    return hit(27 + scope);
}
// Scopes 1 to 4 give flags 36 to 39; scope 0 would land on allTelescopesAimed.
constexpr Flag telescopeAimed(int scope) {
    return hit(35 + scope);
}
constexpr Flag allTelescopesAimed = hit(35);
constexpr Flag globeOpen = hit(32);
constexpr Flag scrollRead = hit(33);
constexpr Flag planetLockOpen = hit(40);
constexpr Flag secondGateOpen = hit(41);
constexpr Flag bowlUsed(int bowl) {
    return hit(41 + bowl);
}
// Set once flags 48 to 52 are all on. Until then, each colour laid hands the brush back.
constexpr Flag paintingDone = hit(47);
constexpr Flag colourIn(int colour) {
    return hit(47 + colour);
}
constexpr Flag sketchOpen = hit(53);
constexpr Flag lanternLockOpen = hit(54);
constexpr Flag orreryNoteSeen = hit(55);
constexpr Flag bellLockOpen = hit(56);
constexpr Flag tideTableSeen = hit(57);
constexpr Flag clockLockOpen = hit(58);
constexpr Flag musicBoxPlayed = hit(59);
constexpr Flag drawerOpen(int drawer) {
    return hit(59 + drawer);
}
inline const Condition drawersOpen = hits(60, 61);
// Five tiles from hit(62) end at 66; the plate's sockets repeat that first number, so both must
// move together.
inline const Condition plateFull = hits(62, 66);
constexpr Flag sunDiscSet = hit(67);
constexpr Flag finalLockOpen = hit(68);

constexpr Item silverRod = side(1);
constexpr Item bluePowder = side(2);
constexpr Item pigmentPot = side(3);  ///< read: opens the pot
constexpr Item starChisel = side(4);
inline const Items lenses = items(5, 7);
constexpr Item goldPowder = side(8);
constexpr Item easelKey = side(9);
constexpr Item leftEye = side(10);
constexpr Item rightEye = side(11);
constexpr Item gateKey = side(12);
constexpr Item astrolabeKey = side(13);
constexpr Item guardianKey = side(14);
inline const Items statuePieces = items(15, 18);
constexpr Item lensTool = side(19);
constexpr Item starScroll = side(20);  ///< read: opens the scroll
constexpr Item planetKey = side(21);
constexpr Item brush = side(22);
// The order ties bowl to colour: index 0 comes from bowl 1 and sets colourIn(1).
inline const Items loadedBrushes = items(23, 27);
constexpr Item sketchKey = side(28);
constexpr Item colourBoard = side(29);  ///< read: opens the painting
inline const Items constellationTiles = items(30, 34);
// Serves both drawers, and is spent when flags 60 and 61 are both set.
constexpr Item drawerKey = side(35);
constexpr Item sunDisc = side(36);
constexpr Item starKey = side(37);

}  // namespace mg
